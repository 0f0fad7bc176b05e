#include "softwareversion/quicksoftwareversion.h"

#include <QCoreApplication>
#include <QDate>
#include <QSysInfo>
#include <QJSEngine>
#include <QQmlEngine>

namespace softwareversion {

namespace {

QuickSoftwareVersion* currentObject = nullptr;

} // namespace

QuickSoftwareVersion::QuickSoftwareVersion()
{
    currentObject = this;
    // The factory hands out whichever object is alive; C++ owns it, so no engine deletes it.
    static const bool registered = [] {
        qmlRegisterSingletonType<QuickSoftwareVersion>(
            "softwareversion", 1, 0, "SoftwareVersion", [](QQmlEngine*, QJSEngine*) -> QObject* {
                QJSEngine::setObjectOwnership(currentObject, QJSEngine::CppOwnership);
                return currentObject;
            });
        return true;
    }();
    Q_UNUSED(registered)
}

QuickSoftwareVersion::~QuickSoftwareVersion()
{
    if (currentObject == this)
        currentObject = nullptr;
}

QString QuickSoftwareVersion::version() const
{
    return QCoreApplication::applicationVersion();
}

QString QuickSoftwareVersion::qtVersion() const
{
    return QString::fromLatin1(qVersion());
}

QString QuickSoftwareVersion::buildQtVersion() const
{
    return QStringLiteral(QT_VERSION_STR);
}

QString QuickSoftwareVersion::buildDate() const
{
    // The compiler's "Mmm dd yyyy" names the month in English, as the C locale reads it.
    return QDate::fromString(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"))
        .toString(Qt::ISODate);
}

QString QuickSoftwareVersion::buildTime() const
{
    return QString::fromLatin1(__TIME__);
}

QString QuickSoftwareVersion::buildAbi() const
{
    return QSysInfo::buildAbi();
}

QString QuickSoftwareVersion::compilerName() const
{
    return QStringLiteral(TARVINO_COMPILER_NAME);
}

QString QuickSoftwareVersion::compilerVersion() const
{
    return QStringLiteral(TARVINO_COMPILER_VERSION);
}

QString QuickSoftwareVersion::text() const
{
    return QStringLiteral("%1 %2 (Qt %3)").arg(QCoreApplication::applicationName(), version(), qtVersion());
}

} // namespace softwareversion
