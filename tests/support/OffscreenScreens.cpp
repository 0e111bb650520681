/*
 * Builds the offscreen platform's JSON screen list and points QT_QPA_PLATFORM at the file, so it
 * only takes effect if it runs before the application object is created.
 */
#include "support/OffscreenScreens.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

void UseOffscreenScreens(const QList<QRect>& screens) {
    QJsonArray list;
    // Each name is taken from the list size before its append, so the screens are named screen0,
    // screen1 and so on.
    for (const QRect& r : screens)
        list.append(QJsonObject{{"name", QStringLiteral("screen%1").arg(list.size())}, {"x", r.x()}, {"y", r.y()},
                                {"width", r.width()}, {"height", r.height()}, {"logicalDpi", 96},
                                {"logicalBaseDpi", 96}, {"dpr", 1}});
    // A folder per program run (tests run side by side), gone at its end.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + path));
}
