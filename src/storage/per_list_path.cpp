#include "storage/per_list_path.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

QString per_list_path(const QString &list_file, const QString &folder)
{
    const QByteArray key = QFileInfo(list_file).absoluteFilePath().toUtf8();
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + folder +
           u'/' + name + QStringLiteral(".json");
}
