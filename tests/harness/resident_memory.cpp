#include "resident_memory.h"
#include <QFile>
#include <unistd.h>

namespace harness {

qint64 resident_kb()
{
    // The second field of statm: resident pages.
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() < 2 ? 0 : fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace harness
