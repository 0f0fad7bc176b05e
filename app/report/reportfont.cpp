#include "reportfont.h"

#include "reportlogging.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString LightFace = QStringLiteral(":/fonts/Blogger-sans-Light.ttf");
const QString MediumFace = QStringLiteral(":/fonts/Blogger-sans-Medium.ttf");

QString registeredFamily() {
    const int light = QFontDatabase::addApplicationFont(LightFace);
    QFontDatabase::addApplicationFont(MediumFace);
    const QString family = QFontDatabase::applicationFontFamilies(light).value(0);
    if (family.isEmpty())
        qCWarning(reportLog) << ">> The program's font is missing; reports print in the default font";
    return family;
}

} // namespace

QFont ReportFont::font() {
    static const QString family = registeredFamily();
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
        font.setWeight(QFont::Light);
    }
    font.setPointSizeF(PointSize);
    return font;
}
