// A list box of names of which only the rows in sight exist, so that a folder of tens of
// thousands of entries costs no more to show than one of ten. It behaves as a list box: a click
// selects (again too), arrows, Page Up/Down, Home/End and a typed letter move the selection, Enter
// and a double click activate the selected item, a right click on an item (which stays
// unselected) or the Menu key or Shift+F10 (for the selected item) ask for its context menu;
// screen readers get the options' place in the whole list.

const SPARE_ROWS = 3;  // rendered beyond each edge, so that scrolling shows no gap

export class ListBox {
    // element: an empty element with role="listbox", tabindex="0" and an id.
    // onSelect(item): the user selected an item (a click on the selected item counts too).
    // onActivate(item): Enter (item undefined where none is selected) or a double click on an item.
    // isMarked(item), if given: whether the item's row is marked (class "marked").
    // onContextMenu(item, x, y), if given: the item's context menu is asked for, at (x, y) in the
    // window.
    constructor(element, { onSelect, onActivate, isMarked = () => false, onContextMenu = null }) {
        this.element = element;
        this.onSelect = onSelect;
        this.onActivate = onActivate;
        this.isMarked = isMarked;
        this.onContextMenu = onContextMenu;
        this.items = [];
        this.selectedIndex = -1;
        this.rowHeight = 0;
        this.typed = '';
        this.typedAt = 0;
        this.space = document.createElement('div');
        this.space.className = 'list-space';
        this.space.setAttribute('role', 'presentation');
        element.append(this.space);
        this.rows = [];

        element.addEventListener('scroll', () => this.render(), { passive: true });
        element.addEventListener('click', (event) => {
            const index = this.indexAt(event.target);
            if (index >= 0) this.select(index, true);
        });
        element.addEventListener('dblclick', (event) => {
            const index = this.indexAt(event.target);
            if (index >= 0) this.onActivate(this.items[index]);
        });
        element.addEventListener('keydown', (event) => this.keyDown(event));
        // A right click on an item; the Menu key and Shift+F10 give one on the list itself.
        element.addEventListener('contextmenu', (event) => {
            if (!this.onContextMenu) return;
            const index = this.indexAt(event.target);
            if (index >= 0) {
                event.preventDefault();
                this.onContextMenu(this.items[index], event.clientX, event.clientY);
            } else if (event.target === element && this.selectedIndex >= 0) {
                event.preventDefault();
                this.selectedContextMenu();
            }
        });
        new ResizeObserver(() => this.render()).observe(element);
    }

    get selectedItem() { return this.items[this.selectedIndex]; }

    // Shows items (objects with a name); the selected item stays selected if a new item has its
    // name.
    setItems(items) {
        const selected = this.selectedItem?.name;
        this.items = items;
        this.selectedIndex = selected === undefined ? -1 : items.findIndex((item) => item.name === selected);
        this.render();
    }

    // Selects an item by its index (-1: none) and brings it into sight; notify tells the caller.
    select(index, notify) {
        this.selectedIndex = index;
        this.scrollTo(index);
        this.render();
        if (notify && index >= 0) this.onSelect(this.items[index]);
    }

    indexAt(target) {
        const row = target.closest?.('[role="option"]');
        return row && this.element.contains(row) ? Number(row.dataset.index) : -1;
    }

    measureRow() {
        if (this.rowHeight > 0) return true;
        const probe = this.makeRow();
        probe.textContent = 'X';
        this.space.append(probe);
        this.rowHeight = probe.getBoundingClientRect().height;
        probe.remove();
        return this.rowHeight > 0;
    }

    makeRow() {
        const row = document.createElement('div');
        row.setAttribute('role', 'option');
        return row;
    }

    scrollTo(index) {
        if (index < 0 || !this.measureRow()) return;
        const top = index * this.rowHeight;
        const view = this.element.clientHeight;
        if (top < this.element.scrollTop) {
            this.element.scrollTop = top;
        } else if (top + this.rowHeight > this.element.scrollTop + view) {
            this.element.scrollTop = top + this.rowHeight - view;
        }
    }

    // Lays out the rows in sight (and a few beyond), reusing the row elements.
    render() {
        const count = this.items.length;
        if (!this.measureRow()) return;  // not shown yet: rendered when it gets a size
        this.space.style.height = `${count * this.rowHeight}px`;
        const top = this.element.scrollTop;
        const first = Math.max(0, Math.floor(top / this.rowHeight) - SPARE_ROWS);
        const end = Math.min(count,
            Math.ceil((top + this.element.clientHeight) / this.rowHeight) + SPARE_ROWS);
        while (this.rows.length < end - first) {
            const row = this.makeRow();
            this.rows.push(row);
            this.space.append(row);
        }
        let active = null;
        this.rows.forEach((row, k) => {
            const index = first + k;
            row.hidden = index >= end;
            if (row.hidden) return;
            const selected = index === this.selectedIndex;
            if (row.textContent !== this.items[index].name) row.textContent = this.items[index].name;
            row.id = `${this.element.id}-${index}`;
            row.dataset.index = index;
            row.style.top = `${index * this.rowHeight}px`;
            row.setAttribute('aria-selected', String(selected));
            row.classList.toggle('marked', this.isMarked(this.items[index]));
            row.setAttribute('aria-posinset', String(index + 1));
            row.setAttribute('aria-setsize', String(count));
            if (selected) active = row.id;
        });
        if (active) {
            this.element.setAttribute('aria-activedescendant', active);
        } else {
            this.element.removeAttribute('aria-activedescendant');
        }
    }

    // The selected item's context menu, below its row.
    selectedContextMenu() {
        this.scrollTo(this.selectedIndex);
        this.render();
        const row = this.rows.find((candidate) => !candidate.hidden &&
            Number(candidate.dataset.index) === this.selectedIndex);
        const box = (row ?? this.element).getBoundingClientRect();
        this.onContextMenu(this.selectedItem, box.left + box.width / 4, box.bottom);
    }

    keyDown(event) {
        if (this.onContextMenu && this.selectedIndex >= 0 &&
            (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey))) {
            event.preventDefault();
            this.selectedContextMenu();
            return;
        }
        if (event.altKey || event.ctrlKey || event.metaKey) return;
        const count = this.items.length;
        const page = Math.max(1, Math.floor(this.element.clientHeight / (this.rowHeight || 1)) - 1);
        const at = this.selectedIndex;
        const moves = {
            ArrowDown: at + 1, ArrowUp: at < 0 ? 0 : at - 1, PageDown: at + page,
            PageUp: at - page, Home: 0, End: count - 1,
        };
        let index;
        if (event.key === 'Enter') {
            event.preventDefault();
            this.onActivate(this.selectedItem);  // undefined where none is selected
            return;
        } else if (event.key in moves) {
            index = moves[event.key];
        } else if (event.key.length === 1 && event.key !== ' ') {
            index = this.typedMatch(event.key);
        } else {
            return;
        }
        event.preventDefault();
        index = Math.min(Math.max(index, 0), count - 1);
        if (count === 0 || index === at) return;
        this.select(index, true);
    }

    // The next item whose name starts with what was typed (letters typed within a second add up).
    typedMatch(key) {
        const now = Date.now();
        this.typed = (now - this.typedAt < 1000 ? this.typed : '') + key.toLowerCase();
        this.typedAt = now;
        const count = this.items.length;
        const start = this.typed.length > 1 ? Math.max(this.selectedIndex, 0) : this.selectedIndex + 1;
        for (let k = 0; k < count; ++k) {
            const index = (start + k) % count;
            if (this.items[index].name.toLowerCase().startsWith(this.typed)) return index;
        }
        return this.selectedIndex;
    }
}
