#include "guisupport.h"

#include <QDir>

void saveShot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("EVAL_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
