#include "app/lamps/lamp_news.h"

#include "app/lamps/lamp_grid.h"
#include "app/lamps/lamp_grid_accessible.h"

#include <QCoreApplication>
#include <QLocale>

namespace kestro {

namespace {

// A lamp under the keyboard that flickers is told at most this often.
constexpr int kReaderPaceMs = 250;

} // namespace

QString lampNewsText(const LampEdges& edges) {
    const auto said = [](const char* text, int n = -1) {
        return QCoreApplication::translate("LampGrid", text, nullptr, n);
    };
    if (edges.presses == 0)
        return edges.releases > 0 ? said(QT_TRANSLATE_NOOP("LampGrid", "released")) : QString();
    if (edges.heldNow) {
        if (edges.presses == 1)
            return edges.heldBefore
                       ? said(QT_TRANSLATE_NOOP("LampGrid", "released and pressed again"))
                       : said(QT_TRANSLATE_NOOP("LampGrid", "pressed"));
        return said(QT_TRANSLATE_N_NOOP("LampGrid", "pressed %n times, held"), edges.presses);
    }
    if (edges.presses > 1)
        return said(QT_TRANSLATE_N_NOOP("LampGrid", "pressed and released %n times"),
                    edges.presses);
    if (!edges.length)
        return said(QT_TRANSLATE_NOOP("LampGrid", "pressed and released"));
    return said(QT_TRANSLATE_NOOP("LampGrid", "pressed and released, %1 ms"))
        .arg(QLocale().toString(static_cast<qlonglong>(edges.length->count())));
}

LampNews::LampNews(LampGrid& grid) : QObject(&grid), grid_(grid) {
    pace_.setSingleShot(true);
    pace_.setInterval(kReaderPaceMs);
    connect(&pace_, &QTimer::timeout, this, &LampNews::tell);
}

void LampNews::lampChanged(int k, bool pressed) {
    // Only the lamp under the keyboard is told of, and at a pace a listener
    // can follow: a board can change all 128 on every tick, and a reader
    // told of each falls seconds behind the keyboard. The others answer
    // when asked.
    if (k != grid_.currentLamp() || !grid_.hasFocus() || !assistiveTechnologyListens())
        return;
    ++(pressed ? edges_.presses : edges_.releases);
    if (!pace_.isActive())
        pace_.start();
}

void LampNews::pressMeasured(int k, std::chrono::milliseconds length) {
    if (k == grid_.currentLamp())
        edges_.length = length;
}

void LampNews::restart() {
    pace_.stop();
    edges_ = {};
    edges_.heldBefore = grid_.pressed(grid_.currentLamp());
}

void LampNews::tell() {
    const int k = grid_.currentLamp();
    edges_.heldNow = grid_.pressed(k);
    const QString news = lampNewsText(edges_);
    const bool changed = edges_.heldNow != edges_.heldBefore;
    restart();
    if (!grid_.hasFocus())
        return;
    // The state first, so that a reader asked later has it right; the news
    // is what is said.
    if (changed)
        announceLampState(&grid_, k);
    if (!news.isEmpty() && say)
        say(news);
}

} // namespace kestro
