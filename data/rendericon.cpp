// Renders the program's icon picture: as a PNG at a whole multiple of its size,
// pixel for pixel, or as the Windows icon resource, one image of its own size in
// 16 colours: rendericon PICTURE.xpm OUTPUT.png|OUTPUT.ico SIZE

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QtEndian>

#include <cstdio>

namespace {

template <class T> void put(QByteArray &out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// An ICO file of one 4-bit image: its colours as the palette, and a mask for the
// transparent pixels. Rows run bottom up, as in every Windows bitmap.
QByteArray sixteenColourIcon(const QImage &picture, QString *why)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    QList<QRgb> palette;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (const QRgb pixel = image.pixel(x, y); qAlpha(pixel) == 255 && !palette.contains(pixel))
                palette.append(pixel);
    if (size != image.height() || size > 255 || size % 8 != 0 || palette.size() > 16) {
        *why = QStringLiteral("a 16-colour icon takes a square of up to 255 pixels, a multiple of 8, in 16 colours");
        return {};
    }
    palette.resize(16, qRgb(0, 0, 0));

    const int colourRow = (size / 2 + 3) / 4 * 4;
    const int maskRow = (size / 8 + 3) / 4 * 4;
    const quint32 bitmapSize = 40 + 16 * 4 + size * (colourRow + maskRow);
    QByteArray out;
    put<quint16>(out, 0); // icon directory: reserved, type 1 (icon), one image
    put<quint16>(out, 1);
    put<quint16>(out, 1);
    out.append(char(size)).append(char(size)).append(char(16)).append(char(0));
    put<quint16>(out, 1); // planes
    put<quint16>(out, 4); // bits per pixel
    put<quint32>(out, bitmapSize);
    put<quint32>(out, 22); // the image follows the directory
    put<quint32>(out, 40); // bitmap header; its height counts the colours and the mask
    put<qint32>(out, size);
    put<qint32>(out, 2 * size);
    put<quint16>(out, 1);
    put<quint16>(out, 4);
    put<quint32>(out, 0);
    put<quint32>(out, size * (colourRow + maskRow));
    put<qint32>(out, 0);
    put<qint32>(out, 0);
    put<quint32>(out, 16);
    put<quint32>(out, 0);
    for (const QRgb colour : palette)
        out.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append(char(0));
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, 0);
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int index = qAlpha(pixel) == 255 ? int(palette.indexOf(pixel)) : 0;
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, 0);
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

bool write(const QImage &image, const QString &path, QString *why)
{
    if (!path.endsWith(QStringLiteral(".ico"))) {
        QImageWriter writer(path);
        if (writer.write(image))
            return true;
        *why = writer.errorString();
        return false;
    }
    const QByteArray icon = sixteenColourIcon(image, why);
    if (icon.isEmpty())
        return false;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(icon) == icon.size() && file.flush())
        return true;
    *why = file.errorString();
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericon PICTURE.xpm OUTPUT.png|OUTPUT.ico SIZE\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const int size = QString::fromLatin1(argv[3]).toInt();
    if (picture.isNull() || size <= 0 || size % picture.width() != 0) {
        std::fprintf(stderr, "rendericon: cannot render %s at %s pixels\n", argv[1], argv[3]);
        return 1;
    }
    QString why;
    if (!write(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation),
               QString::fromLocal8Bit(argv[2]), &why)) {
        std::fprintf(stderr, "rendericon: %s: %s\n", argv[2], qPrintable(why));
        return 1;
    }
    return 0;
}
