#pragma once

#include <QObject>

namespace core {

// Tells when a dialog window closes, any of them: a window of QML or of widgets, modal or not.
// The keys it had then go nowhere until the program hands them on: without a window manager
// nothing takes them, and a closed dialog of widgets leaves the application without an active
// window, so no menu shortcut fires.
class DialogCloseWatch : public QObject {
    Q_OBJECT

public:
    // Watches every window of the application.
    explicit DialogCloseWatch(QObject* parent = nullptr);

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace core
