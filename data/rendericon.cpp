// Renders the program's icon picture at a whole multiple of its size, pixel for
// pixel, in the format the output file's name asks for (PNG, or ICO on Windows).

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericon PICTURE.xpm OUTPUT SIZE\n");
        return 2;
    }
    // Image plugins, for ICO, are found through the application's library paths.
    const QCoreApplication application(argc, argv);
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const int size = QString::fromLatin1(argv[3]).toInt();
    if (picture.isNull() || size <= 0 || size % picture.width() != 0) {
        std::fprintf(stderr, "rendericon: cannot render %s at %s pixels\n", argv[1], argv[3]);
        return 1;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[2]));
    if (!writer.write(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation))) {
        std::fprintf(stderr, "rendericon: %s: %s\n", argv[2], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
