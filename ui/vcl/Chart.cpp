/*
 * Draws a line chart as one widget and lets mouse and keys pick points and lines in it. Setting
 * the data stores it, works out the axis height and drops a highlight or focus that no longer
 * fits. Painting, hit-testing and the position queries each compute the same geometry afresh from
 * the current size, font and data, so a click lands on what was drawn. The highlighted line and
 * the focused point are separate state, with -1 for none; every change to either asks for a
 * repaint.
 */
#include "ui/vcl/Chart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vcl {

QColor LineColour(int line) {
    // Kelly's colours of greatest contrast, without white.
    static constexpr std::array<QRgb, 21> kColours = {
        0xBE0032, 0x0067A5, 0x008856, 0xF38400, 0x875692, 0x222222, 0xE68FAC,
        0x882D17, 0x8DB600, 0x604E97, 0xF6A600, 0xA1CAF1, 0xB3446C, 0x654522,
        0xE25822, 0x2B3D26, 0xC2B280, 0xF99379, 0x848482, 0xDCD300, 0xF3C300};
    return QColor::fromRgb(kColours[static_cast<std::size_t>(line) % kColours.size()]);
}

// Where the parts of the chart lie, in logical pixels.
struct TLineChart::Geometry {
    QRectF plot;    // the lines' area
    QRectF legend;  // the names, one under another, in as many columns as they need
    double entryHeight = 0, entryWidth = 0;
    int entriesPerColumn = 1;
    int count = 0;  // steps
    // At least 1, since Y divides by it.
    int top = 1;

    // Steps span the plot from edge to edge: with 5 steps over 400 pixels, step 1 lies 100 pixels
    // from the left. A single step goes in the middle, which also avoids dividing by zero.
    double X(int step) const {
        if (count <= 1) return plot.center().x();
        return plot.left() + plot.width() * step / (count - 1);
    }
    // Pixels count downwards, so a higher value is subtracted from the bottom edge.
    double Y(double value) const { return plot.bottom() - plot.height() * value / top; }
};

TLineChart::TLineChart(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and hovering would show
    // no tooltip.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TLineChart::SetData(QString valueName, QStringList steps, QStringList labels,
                         std::vector<Line> lines) {
    valueName_ = std::move(valueName);
    steps_ = std::move(steps);
    labels_ = std::move(labels);
    lines_ = std::move(lines);
    // Starting from 1 keeps an axis of 0 to 1 when the lines are empty, all zero or all missing.
    top_ = 1;
    for (const Line& line : lines_) {
        for (const std::optional<int>& value : line.values)
            top_ = std::max(top_, value.value_or(0));
    }
    // Indices that still fit are kept, even if they now stand for another line or step. The focus
    // is dropped as a pair, so both parts are set or neither is, and OnPointChanged is not told.
    if (highlighted_ >= LineCount()) highlighted_ = -1;
    if (focusLine_ >= LineCount() || focusStep_ >= StepCount()) focusLine_ = focusStep_ = -1;
    update();
}

// A line may hold fewer values than there are steps; the rest count as missing, as does any index
// out of range.
std::optional<int> TLineChart::Value(int line, int step) const {
    if (line < 0 || line >= LineCount() || step < 0) return std::nullopt;
    const auto& values = lines_[static_cast<std::size_t>(line)].values;
    return static_cast<std::size_t>(step) < values.size() ? values[step] : std::nullopt;
}

// An index out of range clears the highlight, which is how callers switch it off.
void TLineChart::SetHighlighted(int line) {
    highlighted_ = line >= 0 && line < LineCount() ? line : -1;
    update();
}

// Unlike SetHighlighted, this ignores an index out of range and leaves the focus where it was. The
// callback runs even when the point is the same as before.
void TLineChart::SetFocusPoint(int line, int step) {
    if (line < 0 || line >= LineCount() || step < 0 || step >= StepCount()) return;
    focusLine_ = line;
    focusStep_ = step;
    if (OnPointChanged) OnPointChanged(PointText(line, step));
    update();
}

// The line must exist, as it is indexed unchecked; a step out of range merely gives an empty name.
QString TLineChart::PointText(int line, int step) const {
    const std::optional<int> value = Value(line, step);
    return lines_[static_cast<std::size_t>(line)].name + QStringLiteral("  ") + steps_.value(step) +
           QStringLiteral("  ") + valueName_ + QStringLiteral(" ") +
           (value ? QString::number(*value) : QStringLiteral("-"));
}

TLineChart::Geometry TLineChart::Layout() const {
    const QFontMetricsF metrics(font());
    Geometry at;
    at.count = StepCount();
    at.top = top_;
    at.entryHeight = metrics.height() + 2;
    double widestName = 0;
    for (const Line& line : lines_)
        widestName = std::max(widestName, metrics.horizontalAdvance(line.name));
    const double margin = metrics.height() * 0.75;
    // The name starts 26 pixels into its entry, after the colour stroke; the other 8 keep columns
    // apart.
    at.entryWidth = widestName + 34;
    // At least one row, even in a very low window, because LegendEntry divides by this.
    at.entriesPerColumn = std::max(1, static_cast<int>((height() - 2 * margin) / at.entryHeight));
    // Rounds up: 45 lines at 20 per column give (45 + 19) / 20 = 3 columns.
    const int columns = std::max(1, (LineCount() + at.entriesPerColumn - 1) / at.entriesPerColumn);
    const double legendWidth = at.entryWidth * columns;
    const double valueWidth = metrics.horizontalAdvance(QString::number(top_)) + 10;
    at.legend = QRectF(width() - legendWidth - margin / 2, margin, legendWidth,
                       at.entryHeight * std::min(LineCount(), at.entriesPerColumn));
    // The plot takes what the value labels on the left and the legend on the right leave over,
    // with one text height below it for the step labels.
    at.plot = QRectF(QPointF(valueWidth + margin / 2, margin),
                     QPointF(at.legend.left() - margin, height() - metrics.height() - margin));
    return at;
}

// A missing value is placed at 0, on the base line, so a caller that cares must check Value first.
QPointF TLineChart::PointAt(int line, int step) const {
    const Geometry at = Layout();
    return {at.X(step), at.Y(Value(line, step).value_or(0))};
}

QRectF TLineChart::LegendEntry(int line) const {
    const Geometry at = Layout();
    const int column = line / at.entriesPerColumn, row = line % at.entriesPerColumn;
    return {at.legend.left() + at.entryWidth * column, at.legend.top() + at.entryHeight * row,
            at.entryWidth, at.entryHeight};
}

namespace {

// The value axis: a line for every whole number, labelled, or for every few when there are many.
void PaintValueAxis(QPainter& painter, const QRectF& plot, int top, double y0, double perValue,
                    const QPalette& colours) {
    // Labels need one and a half text heights each: with text 16 high and 5 pixels per value, 24 /
    // 5 rounds up to 5, so 0, 5, 10 are labelled.
    const int every =
        std::max(1, static_cast<int>(std::ceil(painter.fontMetrics().height() * 1.5 / perValue)));
    for (int value = 0; value <= top; value += every) {
        const double y = y0 - perValue * value;
        painter.setPen(
            QPen(colours.color(QPalette::Mid), 0, value == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRectF(0, y - 10, plot.left() - 6, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    }
}

// One line, broken where a value is missing; a point alone is drawn as a dot. Of a run of equal
// values only its ends are drawn: the same line, and levels stay the same for many steps.
void PaintLine(QPainter& painter, const std::vector<std::optional<int>>& values,
               const std::function<QPointF(int step, int value)>& place) {
    QPolygonF run;
    const auto finish = [&painter, &run] {
        if (run.size() == 1) painter.drawPoint(run.front());
        if (run.size() > 1) painter.drawPolyline(run);
        run.clear();
    };
    const int count = static_cast<int>(values.size());
    for (int step = 0; step < count; ++step) {
        if (!values[step]) {
            finish();
            continue;
        }
        // Comparing optionals makes a missing neighbour unequal, so points beside a gap are kept.
        // For 3, 3, 3, 3, 5 only steps 0, 3 and 4 are placed.
        const bool inARun = step > 0 && step + 1 < count && values[step - 1] == values[step] &&
                            values[step + 1] == values[step];
        if (!inARun) run << place(step, *values[step]);
    }
    // The last run has no gap after it to end it.
    finish();
}

}  // namespace

void TLineChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Geometry at = Layout();
    const QPalette& colours = palette();
    PaintValueAxis(painter, at.plot, at.top, at.plot.bottom(), at.plot.height() / at.top, colours);
    // The steps' labels, as many as fit side by side.
    const QFontMetricsF metrics(font());
    double widest = 1;
    for (const QString& label : labels_)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const double room = at.count > 1 ? at.plot.width() / (at.count - 1) : at.plot.width();
    // Labels 40 wide with steps 20 pixels apart need (40 + 12) / 20, rounded up to 3, so every
    // third step is labelled.
    const int every = std::max(1, static_cast<int>(std::ceil((widest + 12) / room)));
    painter.setPen(colours.color(QPalette::Text));
    for (int step = 0; step < at.count; step += every) {
        painter.drawText(
            QRectF(at.X(step) - widest, at.plot.bottom() + 2, 2 * widest, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, labels_.value(step));
    }
    const auto place = [&at](int step, int value) { return QPointF(at.X(step), at.Y(value)); };
    for (int line = 0; line < LineCount(); ++line) {
        if (line == highlighted_) continue;  // drawn last, over the others
        QColor colour = LineColour(line);
        if (highlighted_ >= 0) colour.setAlpha(60);
        painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        PaintLine(painter, lines_[line].values, place);
    }
    if (highlighted_ >= 0) {
        painter.setPen(
            QPen(LineColour(highlighted_), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        PaintLine(painter, lines_[highlighted_].values, place);
    }
    // The legend: each line's colour and name; the highlighted one bold.
    for (int line = 0; line < LineCount(); ++line) {
        const QRectF entry = LegendEntry(line);
        const double y = entry.center().y();
        painter.setPen(QPen(LineColour(line), line == highlighted_ ? 3.5 : 2));
        painter.drawLine(QPointF(entry.left() + 2, y), QPointF(entry.left() + 20, y));
        QFont name = font();
        name.setBold(line == highlighted_);
        painter.setFont(name);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(entry.adjusted(26, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         lines_[line].name);
    }
    // The last name may have been drawn in bold.
    painter.setFont(font());
    // Without the check for a value, PointAt would put the marker for a gap on the base line.
    if (focusLine_ >= 0 && Value(focusLine_, focusStep_)) {
        painter.setPen(QPen(colours.color(QPalette::Text), 1.5));
        painter.setBrush(LineColour(focusLine_));
        painter.drawEllipse(PointAt(focusLine_, focusStep_), 5, 5);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DashLine));
        // The focus marker's brush may still be set and would fill the whole chart.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

std::pair<int, int> TLineChart::PointNear(QPointF at) const {
    const Geometry geometry = Layout();
    // The border of 8 pixels lets points on the plot's edge be hit from just outside. Leaving
    // early without steps also keeps the clamp's bounds in order.
    if (geometry.count == 0 || !geometry.plot.adjusted(-8, -8, 8, 8).contains(at)) return {-1, -1};
    const double fraction =
        geometry.count > 1 ? (at.x() - geometry.plot.left()) / geometry.plot.width() : 0;
    // Within that border the rounded step can fall below 0 or past the last one when steps lie
    // close together.
    const int step = std::clamp(static_cast<int>(std::lround(fraction * (geometry.count - 1))), 0,
                                geometry.count - 1);
    if (std::abs(geometry.X(step) - at.x()) > 8) return {-1, -1};  // between the steps
    int nearest = -1;
    double distance = 8;  // pixels: nothing farther is the point meant
    for (int line = 0; line < LineCount(); ++line) {
        const std::optional<int> value = Value(line, step);
        if (!value) continue;
        // The highlighted line is taken first where lines meet.
        const double away =
            std::abs(geometry.Y(*value) - at.y()) - (line == highlighted_ ? 0.5 : 0);
        // Being strictly nearer is required, so where lines meet the first wins, unless the half
        // pixel favours the highlighted one.
        if (away < distance) {
            distance = away;
            nearest = line;
        }
    }
    return {nearest, nearest < 0 ? -1 : step};
}

int TLineChart::LegendEntryAt(QPointF at) const {
    for (int line = 0; line < LineCount(); ++line) {
        if (LegendEntry(line).contains(at)) return line;
    }
    return -1;
}

// Hovering moves the same focus point as the arrow keys, which go on from there. Leaving a point
// hides the tooltip but keeps the focus.
void TLineChart::mouseMoveEvent(QMouseEvent* event) {
    const auto [line, step] = PointNear(event->position());
    if (line < 0) {
        QToolTip::hideText();
        return;
    }
    SetFocusPoint(line, step);
    QToolTip::showText(event->globalPosition().toPoint(), PointText(line, step), this);
}

void TLineChart::mousePressEvent(QMouseEvent* event) {
    int line = LegendEntryAt(event->position());
    if (line < 0) line = PointNear(event->position()).first;
    // A click on the highlighted line clears it, and so does a click on nothing, where line is -1.
    SetHighlighted(line == highlighted_ ? -1 : line);
}

void TLineChart::keyPressEvent(QKeyEvent* event) {
    // Without lines or steps there is nothing to move to, and the modulo below would divide by
    // zero.
    if (LineCount() == 0 || StepCount() == 0) return QWidget::keyPressEvent(event);
    // With no focus yet, keys start from the highlighted or first line at the last step, and the
    // move applies at once: of 3 steps, the first Left goes to step 1.
    const int line = focusLine_ >= 0 ? focusLine_ : std::max(highlighted_, 0);
    const int step = focusStep_ >= 0 ? focusStep_ : StepCount() - 1;
    switch (event->key()) {
        case Qt::Key_Left:
            return SetFocusPoint(line, std::max(step - 1, 0));
        case Qt::Key_Right:
            return SetFocusPoint(line, std::min(step + 1, StepCount() - 1));
        case Qt::Key_Home:
            return SetFocusPoint(line, 0);
        case Qt::Key_End:
            return SetFocusPoint(line, StepCount() - 1);
        case Qt::Key_Up:
            return SetFocusPoint((line + LineCount() - 1) % LineCount(), step);
        case Qt::Key_Down:
            return SetFocusPoint((line + 1) % LineCount(), step);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            SetFocusPoint(line, step);
            return SetHighlighted(line == highlighted_ ? -1 : line);
        default:
            return QWidget::keyPressEvent(event);
    }
}

}  // namespace vcl
