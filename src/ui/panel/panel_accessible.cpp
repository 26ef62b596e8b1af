/*
 * Gives screen readers fitting names for a play panel and its roll counter. A factory asked by Qt
 * picks the interface by class name, and each interface builds its name from the widget at the
 * moment of the request, so there is no stored text to keep up to date. Other texts come from Qt's
 * standard widget interface.
 */
#include "ui/panel/panel_accessible.h"

#include <QAccessibleWidget>
#include <QProgressBar>

#include "ui/panel/play_panel.h"

namespace vandrel {

namespace {

class PanelGroupAccessible : public QAccessibleWidget {
public:
    explicit PanelGroupAccessible(PlayPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const PlayPanel*>(widget())->GroupName();
        }
        return QAccessibleWidget::text(t);
    }
};

// The roll counter without a value interface: a screen reader announces every value change of a
// progress bar, also away from the focus, as a bare percentage.
class RollCountAccessible : public QAccessibleWidget {
public:
    explicit RollCountAccessible(QProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* bar = static_cast<const QProgressBar*>(widget());
            // With a value of 2 and a maximum of 3 this reads "Wurf 2 von 3".
            return QStringLiteral("Wurf %1 von %2").arg(bar->value()).arg(bar->maximum());
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* PanelFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String(PlayPanel::staticMetaObject.className())) {
        return new PanelGroupAccessible(static_cast<PlayPanel*>(object));
    }
    // Only a progress bar placed directly in a play panel is a roll counter; others keep Qt's
    // interface with its value.
    if (className == QLatin1String("QProgressBar") &&
        qobject_cast<const PlayPanel*>(object->parent()) != nullptr) {
        return new RollCountAccessible(static_cast<QProgressBar*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
    // The static makes the installation happen once, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace vandrel
