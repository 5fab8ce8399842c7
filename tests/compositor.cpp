#include "compositor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<QByteArray> output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QRect rectOf(const QJsonValue &value)
{
    const QJsonObject rect = value.toObject();
    return {rect[u"x"_s].toInt(), rect[u"y"_s].toInt(), rect[u"width"_s].toInt(), rect[u"height"_s].toInt()};
}

// The node of sway's tree that shows this process's window, of the title given unless it is
// empty, searched depth first.
std::optional<QJsonObject> windowNode(const QJsonObject &node, const QString &title)
{
    if (node[u"pid"_s].toInteger() == QCoreApplication::applicationPid() && node[u"visible"_s].toBool()
        && (title.isEmpty() || node[u"name"_s].toString() == title))
        return node;
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node[QLatin1StringView(children)].toArray())
            if (auto found = windowNode(child.toObject(), title))
                return found;
    }
    return std::nullopt;
}

QString criteria()
{
    return u"[pid=%1]"_s.arg(QCoreApplication::applicationPid());
}

} // namespace

namespace Compositor {

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

QRect windowPlace(const QString &title)
{
    const auto tree = output(u"swaymsg"_s, {u"-t"_s, u"get_tree"_s});
    if (!tree)
        return {};
    const auto node = windowNode(QJsonDocument::fromJson(*tree).object(), title);
    if (!node)
        return {};
    const QRect container = rectOf((*node)[u"rect"_s]);
    return rectOf((*node)[u"window_rect"_s]).translated(container.topLeft());
}

QImage windowPixels(const QString &title)
{
    const QRect place = windowPlace(title);
    if (place.isEmpty())
        return {};
    const QString region = u"%1,%2 %3x%4"_s.arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    const auto ppm = output(u"grim"_s, {u"-g"_s, region, u"-t"_s, u"ppm"_s, u"-"_s});
    return ppm ? QImage::fromData(*ppm, "PPM") : QImage();
}

bool resizeWindow(QSize size)
{
    // sway keeps a resized window's centre; a drag of the bottom right corner keeps its top left.
    return output(u"swaymsg"_s,
                  {criteria(), u"resize set %1 %2, move position 0 0"_s.arg(size.width()).arg(size.height())})
        .has_value();
}

} // namespace Compositor
