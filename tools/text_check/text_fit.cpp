#include "text_fit.h"

#include "app/style/self_fitting_text.h"

#include "shown_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <optional>

namespace kestro::textcheck {

namespace {

std::optional<Misfit> unlessFits(const QWidget* control, const QString& text, QSize needed,
                                 QSize available, QString note = {}) {
    if (note.isEmpty() && needed.width() <= available.width() &&
        needed.height() <= available.height())
        return std::nullopt;
    return Misfit{placeOf(control), text, needed, available, std::move(note)};
}

// The control's own size, less what a sibling laid over its right part
// hides: the layout lets a label's box run under the list beside it.
QSize uncovered(const QWidget* control) {
    QSize size = control->size();
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr)
        return size;
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != control && sibling->isVisible() && sibling->x() > control->x() &&
            sibling->geometry().intersects(control->geometry()))
            size.setWidth(std::min(size.width(), sibling->x() - control->x()));
    return size;
}

// The size a label's text is drawn at, whether its font is sized in points
// or in pixels.
double points(const QLabel* label) {
    const QFont& font = label->font();
    constexpr double kPointsPerInch = 72.0;
    return font.pixelSize() > 0 ? font.pixelSize() * kPointsPerInch / label->logicalDpiY()
                                : font.pointSizeF();
}

std::optional<Misfit> labelMisfit(const QLabel* label) {
    const QString& text = label->text();
    if (text.isEmpty())
        return std::nullopt;
    QString note;
    if (points(label) < kReadablePoints - 0.05)
        note = QStringLiteral("font of %1 pt, below %2 pt")
                   .arg(points(label), 0, 'f', 1)
                   .arg(kReadablePoints);
    const QSize needed = label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : label->sizeHint();
    return unlessFits(label, text, needed, label->wordWrap() ? label->size() : uncovered(label),
                      note);
}

std::optional<Misfit> buttonMisfit(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    } else {
        return std::nullopt;
    }
    if (option.text.isEmpty())
        return std::nullopt;
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, option.text);
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return unlessFits(button, option.text, needed, room.size());
}

// The title, and as much room after it as before, along the frame.
std::optional<Misfit> groupMisfit(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    if (option.text.isEmpty())
        return std::nullopt;
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    return unlessFits(group, option.text, {title.right() + 1 + title.left(), title.height()},
                      group->size());
}

// Every item as the closed list shows it: the style's text rectangle less
// the pixel it keeps on either side.
void listMisfits(const QComboBox* list, std::vector<Misfit>& found) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect room =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .adjusted(1, 0, -1, 0);
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        const QSize needed(list->fontMetrics().horizontalAdvance(item),
                           list->fontMetrics().height());
        if (auto misfit = unlessFits(list, item, needed, room.size()))
            found.push_back(*misfit);
    }
}

// A view larger than the room its screen has, or an area of it that
// scrolls: something in it is out of sight until the user looks for it.
void outOfSight(QWidget& view, std::vector<Misfit>& found) {
    if (view.isWindow() && view.screen() != nullptr) {
        const QRect room = view.screen()->availableGeometry();
        if (!room.contains(view.frameGeometry()))
            found.push_back({placeOf(&view), QStringLiteral("(the whole view)"),
                             view.frameGeometry().size(), room.size(),
                             QStringLiteral("larger than its screen's room")});
    }
    for (const QScrollArea* area : view.findChildren<QScrollArea*>()) {
        const bool scrolls =
            area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible();
        if (area->isVisibleTo(&view) && scrolls && area->widget() != nullptr)
            found.push_back({placeOf(area), QStringLiteral("(what it holds)"),
                             area->widget()->size(), area->viewport()->size(),
                             QStringLiteral("scrolls")});
    }
}

} // namespace

std::vector<Misfit> misfits(QWidget& view) {
    std::vector<Misfit> found;
    outOfSight(view, found);
    QList<QWidget*> widgets = view.findChildren<QWidget*>();
    widgets.prepend(&view);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&view) && widget != &view)
            continue;
        std::optional<Misfit> misfit;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            misfit = labelMisfit(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            misfit = buttonMisfit(button);
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            misfit = groupMisfit(group);
        else if (const auto* list = qobject_cast<const QComboBox*>(widget))
            listMisfits(list, found);
        if (misfit)
            found.push_back(*misfit);
    }
    return found;
}

} // namespace kestro::textcheck
