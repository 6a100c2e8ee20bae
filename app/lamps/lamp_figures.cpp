#include "app/lamps/lamp_figures.h"

#include "app/language/shown_text.h"
#include "config/button_test.h"
#include "config/button_test_report.h"

#include <QCoreApplication>
#include <QStringList>

namespace kestro {

namespace {

// The translation context of the lamps' tooltips.
class LampFigures {
    Q_DECLARE_TR_FUNCTIONS(LampFigures)
};

QString milliseconds(PressLength length) {
    return shown(UserText::decimal(millisecondsText(length, 1)));
}

} // namespace

QString lampFigures(const ButtonTest& test, int b) {
    const ButtonFigures& f = test.button(b);
    if (f.presses == 0)
        return LampFigures::tr("B%1: not pressed since the test began.").arg(b);
    // Figures as a list of "what: how many", which reads right for any count.
    QStringList lines = {QStringLiteral("B%1").arg(b),
                         LampFigures::tr("Presses: %n", nullptr, static_cast<int>(f.presses))};
    if (f.measured == 1)
        lines << LampFigures::tr("Length: %1 ms").arg(milliseconds(f.shortest));
    else if (f.measured > 1)
        lines << LampFigures::tr("Lengths: %1 to %2 ms")
                     .arg(milliseconds(f.shortest), milliseconds(f.longest));
    if (const UserText why = lengthUnknownText(test, b); !why.empty())
        lines << LampFigures::tr("Length unknown: %1").arg(shown(why));
    if (test.drivenByEncoder(b))
        lines << LampFigures::tr("Steps of encoder %1, not presses").arg((b + 1) / 2);
    else
        lines << LampFigures::tr("Bounces: %n", nullptr, static_cast<int>(f.bounces));
    if (const auto with = test.neverAloneWith(b); with.any())
        lines << LampFigures::tr("Never pressed alone: always with %1")
                     .arg(shown(listed(numberRuns(buttonNumbers(with), "B"))));
    return lines.join(QLatin1Char('\n'));
}

} // namespace kestro
