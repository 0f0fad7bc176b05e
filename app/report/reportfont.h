#pragma once

#include <QFont>

// The program's type face for printed reports: the light face of the views, registered from the
// program's resources on first use; the default font where the resources are missing.
class ReportFont {
public:
    static constexpr qreal PointSize = 9;

    // Call in the GUI thread; the font can then go to any thread.
    static QFont font();
};
