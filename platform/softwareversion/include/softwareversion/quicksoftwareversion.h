#pragma once

#include <QObject>
#include <QString>

namespace softwareversion {

// The program's version for the views: the singleton SoftwareVersion of the QML module
// "softwareversion" 1.0. One object lives for the whole run; it is made before the
// application object, so it reads the application's version when asked, not when built.
class QuickSoftwareVersion : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QString buildQtVersion READ buildQtVersion CONSTANT)
    Q_PROPERTY(QString buildDate READ buildDate CONSTANT)
    Q_PROPERTY(QString buildTime READ buildTime CONSTANT)
    Q_PROPERTY(QString buildAbi READ buildAbi CONSTANT)
    Q_PROPERTY(QString compilerName READ compilerName CONSTANT)
    Q_PROPERTY(QString compilerVersion READ compilerVersion CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    QuickSoftwareVersion();
    ~QuickSoftwareVersion() override;

    QString version() const;
    // The Qt the program runs with, and the one it was built against.
    QString qtVersion() const;
    QString buildQtVersion() const;
    // When this library was compiled: "yyyy-MM-dd" and "hh:mm:ss".
    QString buildDate() const;
    QString buildTime() const;
    // Qt's name of the build's architecture, byte order and ABI, such as "x86_64-little_endian-lp64".
    QString buildAbi() const;
    QString compilerName() const;
    QString compilerVersion() const;
    // "<application name> <version> (Qt <qt version>)"
    QString text() const;
};

} // namespace softwareversion
