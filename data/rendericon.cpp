// Renders the program's icon picture as a PNG at a whole multiple of its size,
// pixel for pixel: rendericon PICTURE.xpm OUTPUT.png SIZE

#include <QImage>
#include <QImageWriter>

#include <cstdio>

namespace {

bool write(const QImage &image, const QString &path, QString *why)
{
    QImageWriter writer(path);
    if (writer.write(image))
        return true;
    *why = writer.errorString();
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericon PICTURE.xpm OUTPUT.png SIZE\n");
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
