#pragma once

#include <QByteArray>

// The program's arguments as the system passed them, byte for byte. Qt hands them out decoded
// from UTF-8, so a file name that is not valid UTF-8 loses its bytes; the Windows program reads
// its wide command line for the same reason.
class CommandLine {
public:
    // The bytes of QCoreApplication::arguments().at(index) (index 1 or later): read from the
    // process's own command line, past the options Qt took for itself; the argument encoded
    // again where that cannot be read. Empty when there is no such argument.
    static QByteArray localArgument(int index);
};
