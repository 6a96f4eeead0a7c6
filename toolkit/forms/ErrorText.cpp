/*
 * Text helpers for error boxes and for the program title.
 */
#include "ErrorText.h"

#include <QFileInfo>

QString WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString ProgramTitle(const QString& programPath)
{
    QString name = QFileInfo(programPath).fileName();
    // For example, "PROGRAM.EXE" becomes "PROGRAM" and then "Program".
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}
