// The growth chart as SVG, drawn by hand like the window's: a line per character over the steps
// (records or versions), gaps where a level is absent, one line highlighted (the others faded)
// and one point marked. Its size is the element's own, in CSS pixels; text stays the page's.

const SVG = 'http://www.w3.org/2000/svg';

// Kelly's colours of greatest contrast, without white, as the window draws them.
export const LINE_COLOURS = ['#be0032', '#0067a5', '#008856', '#f38400', '#875692', '#222222',
    '#e68fac', '#882d17', '#8db600', '#604e97', '#f6a600', '#a1caf1', '#b3446c', '#654522',
    '#e25822', '#2b3d26', '#c2b280', '#f99379', '#848482', '#dcd300', '#f3c300'];

const MARGIN = { left: 36, right: 12, top: 10, bottom: 26 };

const element = (name, attributes = {}) => {
    const made = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    return made;
};

// A round upper end for the axis and its step: 0, 10, 20 … for levels up to 70.
function axisOf(highest) {
    const top = Math.max(highest, 1);
    const step = [1, 2, 5, 10, 20, 50, 100, 200, 500].find((candidate) => top / candidate <= 8) ?? 1000;
    return { top: Math.ceil(top / step) * step, step };
}

// Where each step and level is drawn in a chart of width × height.
export function geometryOf({ width, height, steps, highest }) {
    const axis = axisOf(highest);
    const innerWidth = Math.max(width - MARGIN.left - MARGIN.right, 1);
    const innerHeight = Math.max(height - MARGIN.top - MARGIN.bottom, 1);
    const x = (step) => MARGIN.left + (steps > 1 ? (innerWidth * step) / (steps - 1) : innerWidth / 2);
    const y = (level) => MARGIN.top + innerHeight * (1 - level / axis.top);
    // The step nearest an x.
    const stepAt = (at) => (steps > 1
        ? Math.max(0, Math.min(steps - 1, Math.round(((at - MARGIN.left) * (steps - 1)) / innerWidth))) : 0);
    return { axis, x, y, stepAt, inner: { left: MARGIN.left, top: MARGIN.top, width: innerWidth, height: innerHeight } };
}

// The lines' runs of levels without a gap, each as its polyline's points ("x,y x,y …") and its
// count of points; runs of equal levels are drawn by their ends only, so that a thousand steps of
// a character who stopped growing cost two points. Written in one pass, without an object a
// point: 21 lines over 1,000 steps are drawn in a frame.
function runsOf(values, at) {
    const runs = [];
    let points = '';
    let count = 0;
    let first = null;  // a run of one point is a dot
    const tenths = (value) => Math.round(value * 10) / 10;
    values.forEach((level, step) => {
        if (level === null) {
            if (count > 0) runs.push({ points, count, first });
            points = '';
            count = 0;
            return;
        }
        const inside = values[step - 1] === level && values[step + 1] === level;
        if (inside) return;
        const x = tenths(at.x(step));
        const y = tenths(at.y(level));
        if (count === 0) first = [x, y];
        points += count === 0 ? `${x},${y}` : ` ${x},${y}`;
        ++count;
    });
    if (count > 0) runs.push({ points, count, first });
    return runs;
}

// The chart in an svg element: drawn whole when its lines or its size change, a few lines at a
// time (the caller gives the page its turn between them), and marked (the highlighted line, the
// point) in place, so that a pointer moving over it redraws nothing.
export class ChartDrawing {
    constructor(svg) {
        this.svg = svg;
        this.groups = [];
        this.marker = element('circle', { r: 5, class: 'point', visibility: 'hidden' });
    }

    // Draws the axes and the steps' labels for lines [{ name, values }] in a chart of the size
    // given, and forgets the lines drawn before; gives the geometry.
    begin({ width, height }, { lines, labels }) {
        let highest = 0;
        for (const { values } of lines) for (const level of values) if (level > highest) highest = level;
        const at = geometryOf({ width, height, steps: labels.length, highest });
        Object.assign(this, { at, lines, groups: [] });
        this.svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
        this.svg.replaceChildren(...axesOf(at, labels), this.marker);
        return at;
    }

    // Draws the lines from first up to last (not included).
    drawLines(first, last) {
        for (let k = first; k < Math.min(last, this.lines.length); ++k) {
            const colour = LINE_COLOURS[k % LINE_COLOURS.length];
            const group = element('g', { stroke: colour, fill: colour, class: 'line' });
            group.dataset.line = k;
            for (const run of runsOf(this.lines[k].values, this.at)) {
                group.append(run.count === 1
                    ? element('circle', { cx: run.first[0], cy: run.first[1], r: 2.5 })
                    : element('polyline', { points: run.points }));
            }
            this.groups[k] = group;
            this.svg.insertBefore(group, this.marker);
        }
    }

    // Highlights a line (-1: none; the others fade, it is drawn over them) and marks a point
    // ({ line, step } or null).
    mark(highlighted, point) {
        this.groups.forEach((group, k) => {
            group.setAttribute('class', highlighted < 0 ? 'line' : (k === highlighted ? 'line highlighted' : 'line faded'));
        });
        const top = this.groups[highlighted];
        if (top && top.nextSibling !== this.marker) this.svg.insertBefore(top, this.marker);
        const level = point ? this.lines[point.line]?.values[point.step] : null;
        const shown = point && level !== null && level !== undefined;
        this.marker.setAttribute('visibility', shown ? 'visible' : 'hidden');
        if (shown) {
            this.marker.setAttribute('cx', this.at.x(point.step));
            this.marker.setAttribute('cy', this.at.y(level));
        }
    }
}

// The plot's frame, its rules and levels, and as many step labels as fit, first and last among
// them (those two ending at the plot's edges, so that neither is cut off).
function axesOf(at, labels) {
    const parts = [];
    const { inner } = at;
    parts.push(element('rect', { x: inner.left, y: inner.top, width: inner.width, height: inner.height, class: 'plot' }));
    for (let level = 0; level <= at.axis.top; level += at.axis.step) {
        const y = at.y(level);
        parts.push(element('line', { x1: inner.left, x2: inner.left + inner.width, y1: y, y2: y, class: 'rule' }));
        const label = element('text', { x: inner.left - 4, y: y + 4, class: 'level' });
        label.textContent = String(level);
        parts.push(label);
    }
    const room = 70;  // pixels a label takes at most
    const every = Math.max(1, Math.ceil(labels.length / Math.max(1, Math.floor(inner.width / room))));
    const last = labels.length - 1;
    labels.forEach((text, step) => {
        const ends = step === 0 || step === last;
        const clear = at.x(step) - at.x(0) >= room && at.x(last) - at.x(step) >= room;
        if (!ends && (step % every !== 0 || !clear)) return;
        const anchor = last > 0 && step === 0 ? 'start' : (last > 0 && step === last ? 'end' : 'middle');
        const label = element('text', {
            x: at.x(step), y: inner.top + inner.height + 18, class: 'step', 'text-anchor': anchor,
        });
        label.textContent = text;
        parts.push(label);
    });
    return parts;
}
