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

// The lines' runs of levels without a gap, each as the polyline's points; runs of equal levels
// are drawn by their ends only, so that a thousand steps of a character who stopped growing cost
// two points.
function runsOf(values, at) {
    const runs = [];
    let run = [];
    values.forEach((level, step) => {
        if (level === null) {
            if (run.length) runs.push(run);
            run = [];
            return;
        }
        const point = [at.x(step), at.y(level), level];
        if (run.length >= 2 && run.at(-1)[2] === level && run.at(-2)[2] === level) run.pop();
        run.push(point);
    });
    if (run.length) runs.push(run);
    return runs;
}

// Draws into svg (emptied first): lines [{ name, values }], steps' labels, the highlighted line's
// place (-1: none) and the marked point ({ line, step } or null). Gives the geometry.
export function drawChart(svg, { lines, labels, highlighted, point }) {
    const { width, height } = svg.getBoundingClientRect();
    const highest = Math.max(0, ...lines.flatMap((line) => line.values.filter((v) => v !== null)));
    const at = geometryOf({ width, height, steps: labels.length, highest });
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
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
    // As many step labels as fit, first and last among them.
    const room = 70;  // pixels a label takes at most
    const every = Math.max(1, Math.ceil(labels.length / Math.max(1, Math.floor(inner.width / room))));
    const last = labels.length - 1;
    labels.forEach((text, step) => {
        const ends = step === 0 || step === last;
        const clear = at.x(step) - at.x(0) >= room && at.x(last) - at.x(step) >= room;
        if (!ends && (step % every !== 0 || !clear)) return;
        // The first and the last label end at the plot's edges, so that neither is cut off.
        const anchor = last > 0 && step === 0 ? 'start' : (last > 0 && step === last ? 'end' : 'middle');
        const label = element('text', {
            x: at.x(step), y: inner.top + inner.height + 18, class: 'step', 'text-anchor': anchor,
        });
        label.textContent = text;
        parts.push(label);
    });
    const order = lines.map((_, k) => k).filter((k) => k !== highlighted);
    if (highlighted >= 0) order.push(highlighted);  // drawn last, over the others
    for (const k of order) {
        const group = element('g', {
            stroke: LINE_COLOURS[k % LINE_COLOURS.length], fill: LINE_COLOURS[k % LINE_COLOURS.length],
            class: highlighted < 0 ? 'line' : (k === highlighted ? 'line highlighted' : 'line faded'),
        });
        group.dataset.line = k;
        for (const run of runsOf(lines[k].values, at)) {
            group.append(run.length === 1
                ? element('circle', { cx: run[0][0], cy: run[0][1], r: 2.5 })
                : element('polyline', { points: run.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(' ') }));
        }
        parts.push(group);
    }
    const level = point ? lines[point.line]?.values[point.step] : null;
    if (point && level !== null && level !== undefined) {
        parts.push(element('circle', { cx: at.x(point.step), cy: at.y(level), r: 5, class: 'point' }));
    }
    svg.replaceChildren(...parts);
    return at;
}
