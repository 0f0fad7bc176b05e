#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

// A process run by root reads and writes every file whatever its permission bits say, and a test
// folder lies on a disk with room. These let a test show a program what a user meets: a
// read-only folder and a full disk.
namespace fileaccess {

// Root's powers to pass over permission bits, as capability bits.
constexpr unsigned OverrideBits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// While it lives, the permission bits bind the calling thread (and the threads it starts) as they
// bind a plain user. A process of a plain user is bound anyway.
class PermissionBitsBind {
public:
    PermissionBitsBind() { m_bound = setOverride(false); }
    ~PermissionBitsBind() { setOverride(true); }
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;

    bool isBound() const { return m_bound; }

private:
    static bool setOverride(bool on)
    {
        if (getuid() != 0)
            return true;
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        __user_cap_data_struct data[2] {};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        data[0].effective = on ? data[0].effective | (data[0].permitted & OverrideBits) : data[0].effective & ~OverrideBits;
        return syscall(SYS_capset, &header, data) == 0;
    }

    bool m_bound = false;
};

// Puts a disk of its own on folder, seen by this process alone: a tmpfs of size bytes. False
// when the system lets the process mount none (neither as root nor in a user namespace of its
// own). Call it before the process starts a thread.
inline bool mountOwnDisk(const QString& folder, qint64 size)
{
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        const auto write = [](const char* file, const QByteArray& text) {
            QFile map(QString::fromLatin1(file));
            return map.open(QIODevice::WriteOnly) && map.write(text) == text.size();
        };
        if (!write("/proc/self/setgroups", "deny")
            || !write("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(user) + " 1")
            || !write("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(group) + " 1"))
            return false;
    }
    const QByteArray options = "size=" + QByteArray::number(size);
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Fills the disk the folder lies on to its last byte.
inline void fillDisk(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/filler"));
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    const QByteArray block(512, '\0');
    while (::write(descriptor, block.constData(), size_t(block.size())) > 0) {
    }
    ::close(descriptor);
}

} // namespace fileaccess
