#include "app/accessibility/accessible_names.h"

#include "app/language/shown_text.h"
#include "config/self_test.h"
#include "config/setting_items.h"
#include "config/settings_table.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace kestro {

namespace {

// The control's own description and the sentence of it a reader says, kept
// to put a reason beside.
const char* const kOwnDescription = "kestroDescription";
const char* const kOwnSummary = "kestroSummary";

struct NamedControl {
    QString control;
    QString name;
    QString caption; // the label that shows the name on screen, if any
    std::optional<Setting> setting = std::nullopt; // whose description is the tooltip
    QString description = {};                      // the tooltip of a control that is no setting
    QString summary = {}; // what a reader says of it, where less than the tooltip
};

// Texts marked with QT_TRANSLATE_NOOP in the window's context, where its
// captions are.
QString translated(const char* text) {
    return QCoreApplication::translate("kestro::frmMain", text);
}

} // namespace

QString lampsCaption() {
    // The buttons as the system numbers them for games: Windows' game
    // controllers there, a joystick's buttons elsewhere.
#ifdef _WIN32
    //: The board's buttons as Windows numbers them for games; not the Windows
    //: key of a keyboard.
    return QCoreApplication::translate("kestro::frmMain", "Windows buttons");
#else
    //: The board's buttons as the system numbers them for games.
    return QCoreApplication::translate("kestro::frmMain", "Joystick buttons");
#endif
}

namespace {

QString caption(SettingKind kind) {
    return shown(captionOf(Setting{kind}));
}

std::vector<NamedControl> namedControls() {
    std::vector<NamedControl> named = {
        {"SerNo",
         translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Serial number of the open board")),
         "Label3"},
        {"Delay", caption(SettingKind::PulseWidth), "Label1", Setting{SettingKind::PulseWidth}},
        {"RotaryPulse", caption(SettingKind::RotaryPulses), "", Setting{SettingKind::RotaryPulses}},
        {"RotStart", caption(SettingKind::RotaryStart), "Label22",
         Setting{SettingKind::RotaryStart}},
        {"Selftest", translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Self diagnostic")), "",
         std::nullopt, shown(selfTestDescription()),
         translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Asks the board to check itself."))},
        // Named by their captions.
        {"SaveSettings", "", "", std::nullopt,
         translated(QT_TRANSLATE_NOOP(
             "kestro::frmMain",
             "Saves the open board's settings to a file, as kestroctl backup does."))},
        {"LoadSettings", "", "", std::nullopt,
         translated(QT_TRANSLATE_NOOP("kestro::frmMain",
                                      "Writes the settings of a file to the open board: it shows "
                                      "what would change and asks first."))},
        {"LampGrid", translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Button lamps")), ""},
        // Unnamed, Qt would call the line after its frame's title, space and all.
        {"Line1", translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Separator")), ""},
        // Group titles, drawn with a space the layout needs but no one says.
        {"Frame1", translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Device details")), ""},
        {"Frame3", translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Rotary encoders")), ""},
        {"ButtonsFrame", lampsCaption(), ""},
    };
    for (int n = 1; n <= 16; ++n)
        named.push_back(
            {QStringLiteral("Enc%1").arg(n),
             translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Encoder %1 mode, buttons %2"))
                 .arg(n)
                 .arg(QString::fromStdString(encoderButtons(n))),
             QStringLiteral("Label%1").arg(n + 5), Setting{SettingKind::EncoderMode, n}});
    return named;
}

// Qt names a drop-down list after its current item on Linux and leaves the
// rest to its caption, so sixteen lists would all be called "1:1". This one
// answers with the name the window gives the list, which leads with the
// setting and holds the caption's words, and offers its item as its value
// and as its text, where a screen reader looks for what a closed list shows.
class NamedListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedListAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && box()->accessibleName().isEmpty()))
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // A reader prefers a caption to the name; the name already says it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto& r) { return r.second & QAccessible::Label; });
        return all;
    }
    // The drop-down's list, as Qt's own interface for the list offers it,
    // once it has been opened. Asking for it earlier would make it: every
    // list would then carry a hidden popup whose parts each tell a reader
    // when the list is enabled or disabled, hundreds of events for a reader
    // to wade through on every change of board.
    int childCount() const override { return popupList() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(popupList()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() && child->object() == popupList() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The item shown, read-only.
    QString text(int start, int end) const override {
        return box()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->currentText().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QAbstractItemView* popupList() const { return box()->findChild<QAbstractItemView*>(); }
};

QAccessibleInterface* namedListFactory(const QString& classname, QObject* object) {
    if (classname == QLatin1String("QComboBox"))
        return new NamedListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

QString spokenCaption(const QString& shown) {
    const QString spoken = shown.trimmed();
    return spoken.isEmpty() ? translated(QT_TRANSLATE_NOOP("kestro::frmMain", "none")) : spoken;
}

void installListAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(namedListFactory);
        return true;
    }();
    (void)installed;
}

void nameControls(QWidget* client) {
    for (const NamedControl& c : namedControls()) {
        auto* widget = client->findChild<QWidget*>(c.control);
        if (!widget)
            continue;
        if (!c.name.isEmpty())
            widget->setAccessibleName(c.name);
        // An empty name would find any unnamed label.
        auto* caption = c.caption.isEmpty() ? nullptr : client->findChild<QLabel*>(c.caption);
        if (caption)
            caption->setBuddy(widget);
        const QString description =
            c.setting ? shown(settingDescription(*c.setting)) : c.description;
        if (description.isEmpty())
            continue;
        // A reader says the description at every Tab stop: the rest of it
        // is the tooltip's, and F1's.
        const QString summary = c.setting ? shown(settingSummary(*c.setting)) : c.summary;
        widget->setProperty(kOwnDescription, description);
        widget->setProperty(kOwnSummary, summary.isEmpty() ? description : summary);
        showUnavailableReason(widget, QString());
        if (caption)
            caption->setToolTip(widget->toolTip());
    }
    // Empty, Qt would call them after their frame's title, space and all.
    for (const char* value : {"lblSerialNumber", "lblManuf", "lblProduct", "lblVersion"})
        if (auto* label = client->findChild<QLabel*>(QLatin1String(value)))
            label->setAccessibleName(spokenCaption(label->text()));
    // The identity captions name the values beside them.
    const char* identity[][2] = {
        {"Label4", "lblManuf"}, {"Label5", "lblProduct"}, {"Label2", "lblVersion"}};
    for (const auto& [caption, value] : identity)
        if (auto* label = client->findChild<QLabel*>(QLatin1String(caption)))
            label->setBuddy(client->findChild<QWidget*>(QLatin1String(value)));
}

namespace {

// The toolkit's escape copies a text a character at a time, which for the
// window's forty descriptions was over a million instructions at every
// start; few of them hold a character to escape.
QString htmlEscaped(const QString& text) {
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'<' || c == u'>' || c == u'&' || c == u'"';
    });
    return plain ? text : text.toHtmlEscaped();
}

} // namespace

void showUnavailableReason(QWidget* control, const QString& reason) {
    const QString why =
        reason.isEmpty()
            ? QString()
            : translated(QT_TRANSLATE_NOOP("kestro::frmMain", "Not available: %1.")).arg(reason);
    // Two sentences, as the user's language puts them side by side.
    const auto withReason = [&why](const QString& text) {
        return why.isEmpty() || text.isEmpty()
                   ? text + why
                   : QCoreApplication::translate("List", "%1 %2").arg(text, why);
    };
    const QString text = withReason(control->property(kOwnDescription).toString());
    // As rich text, a long tooltip wraps instead of running across the
    // screen; a short one keeps to one line.
    constexpr qsizetype kOneLine = 60;
    control->setToolTip(text.size() <= kOneLine ? text : "<p>" + htmlEscaped(text) + "</p>");
    control->setAccessibleDescription(withReason(control->property(kOwnSummary).toString()));
}

void orderTabsByPlace(QWidget* client, int columnSplit, int columnsBottom) {
    struct Stop {
        QWidget* widget;
        std::tuple<int, int, int, int> key; // band, column, top, left
    };
    std::vector<Stop> stops;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        // Drop-down popups are windows of their own.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            w->window() != client->window())
            continue;
        const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
        const bool below = r.top() >= columnsBottom;
        const int column = !below && r.left() >= columnSplit ? 1 : 0;
        stops.push_back({w, {below ? 1 : 0, column, r.top(), r.left()}});
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.key < b.key; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

} // namespace kestro
