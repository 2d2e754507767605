// A list item's context menu, as the window's file list has it: opened by a right click on an
// item or by the Menu key or Shift+F10 in the list, at the item. Its first action has the focus,
// the arrow keys move it; Enter or a click takes an action, Esc, Tab or a click elsewhere closes
// the menu, and the focus goes back to the list. A checkable action (role="menuitemcheckbox")
// shows its state in aria-checked.

export class ItemMenu {
    // element: a hidden element with role="menu" holding buttons with role="menuitem" or
    // "menuitemcheckbox", each with its id. onChoose(id, item): that action was taken on the
    // menu's item.
    constructor(element, onChoose) {
        this.element = element;
        this.actions = [...element.querySelectorAll('[role^="menuitem"]')];
        this.item = undefined;
        this.returnTo = null;
        for (const action of this.actions) {
            action.addEventListener('click', () => {
                if (action.getAttribute('aria-disabled') === 'true') return;
                const { item } = this;
                this.close();
                onChoose(action.id, item);
            });
        }
        element.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' || event.key === 'Tab') {
                event.preventDefault();
                this.close();
            } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
                event.preventDefault();
                const at = this.actions.indexOf(document.activeElement);
                const step = event.key === 'ArrowDown' ? 1 : this.actions.length - 1;
                this.actions[(at + step) % this.actions.length].focus();
            }
        });
        element.addEventListener('contextmenu', (event) => event.preventDefault());  // the Menu key's
        element.addEventListener('focusout', (event) => {
            if (!element.contains(event.relatedTarget)) this.close(false);
        });
        document.addEventListener('pointerdown', (event) => {
            if (!element.hidden && !element.contains(event.target)) this.close(false);
        });
    }

    // Opens the menu for item at (x, y) in the window; states gives, by action id, whether it is
    // enabled ({ enabled, checked }, checked for a checkable one); the focus comes back to
    // returnTo.
    open(item, x, y, states, returnTo) {
        this.item = item;
        this.returnTo = returnTo;
        for (const action of this.actions) {
            const { enabled = true, checked } = states[action.id] ?? {};
            action.setAttribute('aria-disabled', String(!enabled));
            if (checked !== undefined) action.setAttribute('aria-checked', String(checked));
        }
        this.element.hidden = false;
        const box = this.element.getBoundingClientRect();
        this.element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
        this.element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
        this.actions[0].focus();
    }

    close(giveFocusBack = true) {
        if (this.element.hidden) return;
        this.element.hidden = true;
        if (giveFocusBack) this.returnTo?.focus();
    }
}
