#include "fontheight.h"

#include "muldiv.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace FontHeight {

int of(const QFont &font, int pixelsPerInch)
{
    if (font.pixelSize() > 0)
        return -font.pixelSize();
    // A font set in points has a pixel size of -1 and comes here: 8 points at 96 pixels per inch
    // is 10.67, so -11.
    return -qRound(font.pointSizeF() * pixelsPerInch / 72.0);
}

void apply(QWidget *widget, int height)
{
    if (height == 0)
        return;
    QFont font = widget->font();
    if (height < 0) {
        font.setPixelSize(-height);
    } else {
        // The largest pixel size whose line height fits the cell height, found from the leading
        // that the cell height itself as a pixel size shows.
        const auto lineHeight = [&font](int pixelSize) {
            font.setPixelSize(pixelSize);
            return QFontMetrics(font).height();
        };
        // A first guess by proportion: if 16 pixels give a line of 19, a cell of 16 starts at 13.
        // Metrics do not grow evenly, so the loops correct it in single steps.
        int pixelSize = qMax(1, mulDiv(height, height, lineHeight(height)));
        while (pixelSize > 1 && lineHeight(pixelSize) > height)
            --pixelSize;
        while (lineHeight(pixelSize + 1) <= height)
            ++pixelSize;
        // The probes changed this same font, the last one to a size too large.
        font.setPixelSize(pixelSize);
    }
    widget->setFont(font);
}

} // namespace FontHeight

namespace {

struct StandIns {
    QString face;
    QStringList standIns;
};

const QList<StandIns> &formFaces()
{
    static const QList<StandIns> faces = {
        {.face = QStringLiteral("MS Sans Serif"),
         .standIns = {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")}},
    };
    return faces;
}

} // namespace

void substituteFormFaces()
{
    for (const StandIns &face : formFaces())
        QFont::insertSubstitutions(face.face, face.standIns);
}

QFont withStandInFace(const QFont &font)
{
    const QStringList families = font.families();
    if (families.size() != 1 || !QFontDatabase::hasFamily(families.first()))
        return font;
    const auto face = std::ranges::find_if(formFaces(), [&families](const StandIns &faces) {
        return faces.face.compare(families.first(), Qt::CaseInsensitive) == 0;
    });
    if (face == formFaces().end())
        return font;
    const auto standIn = std::ranges::find_if(face->standIns, &QFontDatabase::hasFamily);
    if (standIn == face->standIns.end())
        return font;
    QFont drawn = font;
    drawn.setFamilies({*standIn, families.first()});
    return drawn;
}
