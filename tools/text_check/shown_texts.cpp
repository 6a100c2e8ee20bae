#include "shown_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QTextDocumentFragment>

namespace kestro::textcheck {

namespace {

class Collector {
public:
    explicit Collector(QWidget& view) : view_(view) {}

    void add(const QWidget* widget, const char* kind, const QString& text) {
        QString plain =
            Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        plain = plain.trimmed();
        if (plain.isEmpty() || seen_.contains(plain))
            return;
        seen_.insert(plain);
        texts_.push_back({placeOf(widget), QString::fromLatin1(kind), plain});
    }

    void widgetTexts(QWidget* widget) {
        if (widget->isWindow())
            add(widget, "window title", widget->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !qtsOwn(button))
            add(widget, "text", QString(button->text()).remove(QLatin1Char('&')));
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(widget, "title", group->title());
        if (auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i)
                add(widget, "list item", list->itemText(i));
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            tableTexts(table);
        add(widget, "tooltip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
    }

    void tableTexts(QTableWidget* table) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                add(table, "column header", header->text());
            for (int r = 0; r < table->rowCount(); ++r)
                if (const QTableWidgetItem* cell = table->item(r, c)) {
                    add(table, "cell", cell->text());
                    add(table, "cell tooltip", cell->toolTip());
                }
        }
    }

    // What a screen reader is told, custom interfaces (the lamps) included.
    void accessibleTexts(QAccessibleInterface* node, const QWidget* owner, int depth) {
        if (node == nullptr || depth > 8)
            return;
        if (node->object() != nullptr && node->object()->isWidgetType())
            owner = static_cast<const QWidget*>(node->object());
        if (node->state().invisible)
            return;
        if (const auto* button = qobject_cast<const QAbstractButton*>(node->object());
            button && qtsOwn(button))
            return;
        add(owner, "accessible name", node->text(QAccessible::Name));
        add(owner, "accessible description", node->text(QAccessible::Description));
        add(owner, "accessible help", node->text(QAccessible::Help));
        for (int i = 0; i < node->childCount(); ++i)
            accessibleTexts(node->child(i), owner, depth + 1);
    }

    std::vector<ShownText> collect() {
        QList<QWidget*> widgets = view_.findChildren<QWidget*>();
        widgets.prepend(&view_);
        for (QWidget* widget : widgets)
            if (widget->isVisibleTo(&view_) || widget == &view_)
                widgetTexts(widget);
        accessibleTexts(QAccessible::queryAccessibleInterface(&view_), &view_, 0);
        return std::move(texts_);
    }

private:
    static bool qtsOwn(const QAbstractButton* button) {
        const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
        return box != nullptr && box->standardButton(const_cast<QAbstractButton*>(button)) !=
                                     QDialogButtonBox::NoButton;
    }

    QWidget& view_;
    QSet<QString> seen_;
    std::vector<ShownText> texts_;
};

} // namespace

QString placeOf(const QWidget* widget) {
    QStringList path;
    for (const QWidget* w = widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
        path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName());
    return path.join(QLatin1Char('/'));
}

std::vector<ShownText> shownTexts(QWidget& view) {
    return Collector(view).collect();
}

} // namespace kestro::textcheck
