// Copies a PNG picture, scaled down to a largest width when it is wider, for the documents'
// pictures: orvo_shrink_picture <from.png> <to.png> [width, default 1000].
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: orvo_shrink_picture <from.png> <to.png> [width]\n");
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[3]) : 1000;
    if (width <= 0) {
        std::fprintf(stderr, "orvo_shrink_picture: the width must be a positive number\n");
        return 2;
    }
    QImage picture;
    if (!picture.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "orvo_shrink_picture: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    if (picture.width() > width)
        picture = picture.scaledToWidth(width, Qt::SmoothTransformation);
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG", 9)) {
        std::fprintf(stderr, "orvo_shrink_picture: cannot write the picture %s\n", argv[2]);
        return 1;
    }
    return 0;
}
