#include "commandline.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

QByteArray CommandLine::localArgument(int index)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (index < 1 || index >= arguments.size())
        return {};
    QFile own(QStringLiteral("/proc/self/cmdline"));
    if (own.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> given = own.readAll().split('\0');
        // Qt's list lacks the options it took (-platform, -style, ...): each argument is the next
        // given one that decodes to it.
        qsizetype next = 1;
        for (int argument = 1; argument <= index; ++argument, ++next) {
            while (next < given.size() && QFile::decodeName(given.at(next)) != arguments.at(argument))
                ++next;
            if (next >= given.size())
                break;
            if (argument == index)
                return given.at(next);
        }
    }
    return QFile::encodeName(arguments.at(index));
}
