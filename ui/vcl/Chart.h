#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace vcl {

// A line chart drawn with QPainter: one line per series over the same steps, whole numbers from
// 0 up, a missing value a gap in its line, and a legend that names each line in its colour.
// One line can be highlighted (drawn bold over the others, which fade): by a click on it or on
// its legend entry, or with Enter. A point has the keyboard's focus (the arrow keys move it:
// Left and Right along the steps, Up and Down between the lines) or the mouse over it; what it
// is, is told through OnPointChanged and shown as a tooltip under the mouse. Everything is drawn
// in logical pixels, so that lines and texts stay crisp at any scale.
class TLineChart : public QWidget {
  public:
    struct Line {
        QString name;
        std::vector<std::optional<int>> values;  // one per step
    };

    explicit TLineChart(QWidget* parent);

    // What the values are, the steps' names (the tooltip's), their short labels along the axis,
    // and the lines.
    void SetData(QString valueName, QStringList steps, QStringList labels, std::vector<Line> lines);
    int StepCount() const { return static_cast<int>(steps_.size()); }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    std::optional<int> Value(int line, int step) const;
    // -1: none highlighted.
    void SetHighlighted(int line);
    int Highlighted() const { return highlighted_; }
    // The point with the focus; -1 when there is none.
    int FocusLine() const { return focusLine_; }
    int FocusStep() const { return focusStep_; }
    void SetFocusPoint(int line, int step);
    // What a point is: "name  step  valueName value".
    QString PointText(int line, int step) const;
    // Told the text of the point that gets the focus or the mouse.
    std::function<void(const QString& text)> OnPointChanged;
    // Where the point is drawn, and where a line's legend entry is, for the tests.
    QPointF PointAt(int line, int step) const;
    QRectF LegendEntry(int line) const;

    QSize sizeHint() const override { return {600, 360}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Geometry;
    Geometry Layout() const;
    // The point nearest to `at` within a few pixels: {line, step}, or {-1, -1}.
    std::pair<int, int> PointNear(QPointF at) const;
    int LegendEntryAt(QPointF at) const;

    QString valueName_;
    QStringList steps_, labels_;
    std::vector<Line> lines_;
    int top_ = 1;  // the highest value the axis shows
    int highlighted_ = -1;
    int focusLine_ = -1, focusStep_ = -1;
};

// The colour of each line: 21 colours told apart on white, in roster order and then again.
QColor LineColour(int line);

}  // namespace vcl
