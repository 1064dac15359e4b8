// vrnwicon: draws the program's icon, the house of the logo with its currency sign, as a
// scalable SVG and as PNGs of the usual icon sizes, all from the logo's own drawing.
//
//   vrnwicon OUTPUT-FOLDER
//
// writes OUTPUT-FOLDER/scalable/apps/varnholt.svg and OUTPUT-FOLDER/NxN/apps/varnholt.png
// for N = 16, 24, 32, 48, 64, 128, 256 (the hicolor icon theme's layout).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "platform/dc/qtdc.h"
#include "windows/logo.h"

namespace {
constexpr const char* kIconName = "varnholt";
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The house and the sign alone: the logo as a minimized main window shows it.
void drawIcon(QPainter& painter, int side)
{
    painter.fillRect(0, 0, side, side, Qt::white);
    Logo logo;
    logo.setPause([] {});
    logo.setMinimizedQuery([] { return true; });
    logo.sizeTo(side, side);
    QtDeviceContext dc(painter);
    logo.drawWhole(dc);
}

bool writePng(const QString& root, int side)
{
    const QString folder = QString("%1/%2x%2/apps").arg(root).arg(side);
    if (!QDir().mkpath(folder))
        return false;
    QImage image(side, side, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        drawIcon(painter, side);
    }
    return image.save(QString("%1/%2.png").arg(folder, kIconName));
}

bool writeSvg(const QString& root)
{
    const QString folder = root + "/scalable/apps";
    if (!QDir().mkpath(folder))
        return false;
    const int side = 256;
    QSvgGenerator svg;
    svg.setFileName(QString("%1/%2.svg").arg(folder, kIconName));
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle("Varnholt");
    svg.setDescription("The house of the Varnholt logo");
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    drawIcon(painter, side);
    return painter.end();
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vrnwicon OUTPUT-FOLDER\n");
        return 42;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = writeSvg(root);
    for (int side : kSizes)
        ok = writePng(root, side) && ok;
    if (!ok) {
        std::fprintf(stderr, "vrnwicon: cannot write the icons under %s\n", argv[1]);
        return 45;
    }
    return 0;
}
