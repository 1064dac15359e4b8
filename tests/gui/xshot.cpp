// Saves a picture of the screen of the current display as a PNG file, for looking at the
// running program as a user sees it: xshot FILE.png [X Y WIDTH HEIGHT] (the whole screen, or
// that rectangle of it).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: xshot FILE.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    int rect[4] = {0, 0, -1, -1};
    for (int k = 0; argc == 6 && k < 4; ++k) {
        char* end = nullptr;
        const long v = std::strtol(argv[2 + k], &end, 10);
        if (*argv[2 + k] == '\0' || *end != '\0' || v < (k < 2 ? 0 : 1) || v > 100000) {
            std::fprintf(stderr, "xshot: not a screen rectangle value: %s\n", argv[2 + k]);
            return 2;
        }
        rect[k] = static_cast<int>(v);
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    return screen->grabWindow(0, rect[0], rect[1], rect[2], rect[3]).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
