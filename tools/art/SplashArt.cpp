/*
 * Draws a short animated clip frame by frame, has ffmpeg turn it into a video, and separately
 * draws the application icon. encode() asks frame() for each index in turn, saves the pictures
 * under numbered names and passes that pattern to ffmpeg. frame() derives every position from its
 * index, so a frame looks the same whatever was drawn before it. Character pictures and the large
 * icon are kept in function statics, so each is rendered once and then reused.
 */
#include "SplashArt.h"
#include "services/Player.h"

#include "ArtKit.h"

#include "CharacterArt.h"
#include "ui/GameFonts.h"
#include "ui/components/CharacterView.h"

#include <QEasingCurve>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtMath>

// app_icon() scales from a 512-pixel master, so an entry above 512 would be stretched rather than
// drawn sharper.
const QList<int> SplashArt::ICON_SIZES = {16, 24, 32, 48, 64, 128, 256, 512};

namespace {

const QColor INK(0x2B, 0x22, 0x50);
const QString TITLE = QStringLiteral("Zentorra");

// Rendering a character once per frame would repeat the same work, so each id and mood pair is
// kept. The reference points into the hash, and a later insertion may move its entries: use it
// before calling again.
const QImage &picture(const QString &id, const QString &mood)
{
    static QHash<QString, QImage> pictures;
    const QString key = id + u'_' + mood;
    if (!pictures.contains(key))
        pictures.insert(key, CharacterArt::render(id, mood));
    return pictures[key];
}

// 0 before start, 1 after start + length, eased between.
double phase(double t, double start, double length, QEasingCurve::Type curve = QEasingCurve::OutBack)
{
    // length must not be zero. The clamp holds the time within the curve, but the default OutBack
    // curve itself overshoots: halfway through it gives about 1.09, it peaks near 1.10 and then
    // settles at 1.
    const double x = qBound(0.0, (t - start) / length, 1.0);
    return QEasingCurve(curve).valueForProgress(x);
}

void title(QPainter &p, QPointF centre, double scale)
{
    QFont font = GameFonts::bold(120);
    QPainterPath text;
    text.addText(0, 0, font, TITLE);
    // The box holds the bare letter shapes. The 26 added below is the pen width, half of which
    // sticks out on each side. A box 574 wide gives 442.8 / 600, a fit of about 0.74. At the
    // overshoot's peak the title still takes only about 0.9 of the width.
    const QRectF box = text.boundingRect();
    // Whatever the font's widths, the title keeps a margin on both sides.
    const double fit = 0.82 * SplashArt::WIDTH / (box.width() + 26);
    p.save();
    // Painter transforms reach the path in reverse order: the text is first centred on the origin,
    // then scaled, then moved to centre. That makes it grow from its middle and not from the start
    // of its baseline.
    p.translate(centre);
    p.scale(scale * fit, scale * fit);
    p.translate(-box.center());
    p.setPen(QPen(INK, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(INK);
    // The dark copy 8 units lower makes a solid edge under the letters. The gold goes on last and
    // without a pen, covering the inner half of the outline stroke.
    p.drawPath(text.translated(0, 8));
    p.drawPath(text);
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(0xFF, 0xE0, 0x66));
    gold.setColorAt(1, QColor(0xFF, 0xA8, 0x1E));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(text);
    p.restore();
}

void twinkle(QPainter &p, QPointF c, double r, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(ArtKit::twinkle(c, r));
}

} // namespace

int SplashArt::frame_count()
{
    return qRound(SECONDS * FPS);
}

QImage SplashArt::frame(int index)
{
    const double t = double(index) / FPS;
    // A new QImage holds undefined pixels, so the sky has to cover the whole picture before
    // anything else is drawn.
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, HEIGHT);
    sky.setColorAt(0, QColor(0x9C, 0xD8, 0xFF));
    sky.setColorAt(1, QColor(0xE8, 0xF8, 0xFF));
    p.fillRect(image.rect(), sky);

    // Soft rays turning slowly behind the title.
    p.save();
    // The rays turn about the same point the title is centred on further down; move both together.
    // Twelve wedges 30 degrees apart close the circle, and at 700 long their ends stay outside the
    // picture, whose farthest corner is about 671 away.
    p.translate(WIDTH / 2.0, HEIGHT * 0.36);
    p.rotate(t * 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    for (int i = 0; i < 12; ++i) {
        p.drawPolygon(QPolygonF({{0, 0}, {-60, -700}, {60, -700}}));
        p.rotate(30);
    }
    p.restore();

    // The meadow the companions land on.
    QPainterPath hill;
    hill.moveTo(0, HEIGHT * 0.78);
    hill.cubicTo(WIDTH * 0.3, HEIGHT * 0.72, WIDTH * 0.7, HEIGHT * 0.74, WIDTH, HEIGHT * 0.77);
    hill.lineTo(WIDTH, HEIGHT);
    hill.lineTo(0, HEIGHT);
    hill.closeSubpath();
    p.setBrush(QColor(0x9A, 0xDC, 0x6A));
    p.drawPath(hill);

    const QStringList ids = Player::CHARACTERS;
    for (int i = 0; i < ids.size(); ++i) {
        // Each companion starts 0.18 s after the one before. The columns lie at 0.14, 0.38, 0.62
        // and 0.86 of the width, so a fifth id would be centred at 1.10, outside the picture.
        const double start = 0.15 + i * 0.18;
        const double hop = phase(t, start, 0.45);
        if (t < start)
            continue;
        // Adding i shifts the sine, so that the companions do not bounce in step; qAbs keeps each
        // bounce above the ground.
        const double bounce = t > 2.0 ? qAbs(std::sin((t - 2.0) * 6 + i)) * 18 : 0;
        const QString mood = t > 2.0 ? QStringLiteral("celebrate") : QStringLiteral("welcome");
        const double x = WIDTH * (0.14 + i * 0.24);
        const double ground = HEIGHT * 0.86 + (i % 2) * 22;
        // y is where the feet stand. At hop 0 the first companion's feet are at about 1246 and its
        // top at 1066, below the 960-pixel picture, so it rises into view. The overshoot carries
        // it some 42 pixels above its ground before it settles.
        const double y = ground + (1 - hop) * 420 - bounce;
        p.drawImage(QRectF(x - 81, y - 180, 162, 180), picture(ids[i], mood));
    }

    const double pop = phase(t, 0.7, 0.7);
    if (pop > 0)
        title(p, QPointF(WIDTH / 2.0, HEIGHT * 0.36), pop);

    // The fixed seed is set anew in every frame, so each twinkle keeps its place and time
    // throughout the clip. Draw the random numbers before testing the glow, or a skipped twinkle
    // would shift all those after it.
    QRandomGenerator r(7);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(r.bounded(WIDTH), r.bounded(int(HEIGHT * 0.65)));
        const double when = 1.0 + r.generateDouble() * 2.0;
        // A twinkle shows for less than 0.4 s either side of its moment: 0.2 s away the glow is
        // 0.5 and the radius 11. The latest moment is below 3.0 s, so all have faded before the
        // clip ends.
        const double glow = qMax(0.0, 1.0 - qAbs(t - when) * 2.5);
        if (glow > 0)
            twinkle(p, c, 22 * glow, QColor(0xFF, 0xFF, 0xFF, int(230 * glow)));
    }
    p.end();
    return image;
}

QString SplashArt::encode(const QString &out_file)
{
    QTemporaryDir frames;
    if (!frames.isValid())
        return QStringLiteral("cannot make a folder for the frames");
    // Numbers are padded to three digits to match the f%03d.png pattern given to ffmpeg: 3.5 s at
    // 30 frames a second makes 105 files, f000.png to f104.png.
    for (int i = 0; i < frame_count(); ++i)
        if (!frame(i).save(frames.filePath(QStringLiteral("f%1.png").arg(i, 3, 10, QChar(u'0')))))
            return QStringLiteral("cannot write frame %1").arg(i);
    // One thread and bit-exact flags, so that the same frames always give the same file.
    const QStringList args = {u"-y"_qs,
                              u"-loglevel"_qs,
                              u"error"_qs,
                              u"-framerate"_qs,
                              QString::number(FPS),
                              u"-i"_qs,
                              frames.filePath(u"f%03d.png"_qs),
                              u"-c:v"_qs,
                              u"libvpx"_qs,
                              u"-b:v"_qs,
                              u"1200k"_qs,
                              u"-crf"_qs,
                              u"8"_qs,
                              u"-deadline"_qs,
                              u"good"_qs,
                              u"-cpu-used"_qs,
                              u"1"_qs,
                              u"-threads"_qs,
                              u"1"_qs,
                              u"-auto-alt-ref"_qs,
                              u"0"_qs,
                              u"-pix_fmt"_qs,
                              u"yuv420p"_qs,
                              u"-map_metadata"_qs,
                              u"-1"_qs,
                              u"-fflags"_qs,
                              u"+bitexact"_qs,
                              u"-flags:v"_qs,
                              u"+bitexact"_qs,
                              u"-an"_qs,
                              out_file};
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_qs, args);
    // The wait is up to five minutes and also fails if ffmpeg could not be started. It has to end
    // before this method returns, because the temporary folder is deleted together with frames.
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    return QString();
}

QImage SplashArt::app_icon(int size)
{
    // Drawn large once and scaled down, so small sizes keep the same look.
    constexpr int MASTER = 512;
    static const QImage master = [] {
        QImage image(MASTER, MASTER, QImage::Format_ARGB32_Premultiplied);
        // The corners outside the rounded square are never painted, so they must be cleared to
        // transparent first.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QLinearGradient face(0, 0, 0, MASTER);
        face.setColorAt(0, QColor(0x9B, 0x82, 0xFF));
        face.setColorAt(1, QColor(0x5B, 0x3E, 0xE0));
        p.setPen(QPen(INK, 14));
        p.setBrush(face);
        p.drawRoundedRect(QRectF(10, 10, MASTER - 20, MASTER - 20), 110, 110);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(MASTER / 2.0, MASTER * 0.62), MASTER * 0.36, MASTER * 0.36);
        p.drawImage(QRectF(MASTER * 0.12, MASTER * 0.1, MASTER * 0.76, MASTER * 0.845),
                    CharacterArt::render(u"bilo"_qs, u"happy"_qs));
        p.end();
        return image;
    }();
    // Scaling happens while the colours are still premultiplied, which keeps the transparent
    // corners from tinting the edge; the conversion to plain ARGB comes after.
    return master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
