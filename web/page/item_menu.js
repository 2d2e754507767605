// A list item's context menu of one action, as the window's file list has it: opened by a right
// click on an item or by the Menu key or Shift+F10 in the list, at the item. Its action has the
// focus; Enter or a click takes it, Esc, Tab or a click elsewhere closes the menu, and the focus
// goes back to the list.

export class ItemMenu {
    // element: a hidden element with role="menu" holding one button with role="menuitem".
    // onChoose(item): the action was taken on the menu's item.
    constructor(element, onChoose) {
        this.element = element;
        this.action = element.querySelector('[role="menuitem"]');
        this.item = undefined;
        this.returnTo = null;
        this.action.addEventListener('click', () => {
            if (this.action.getAttribute('aria-disabled') === 'true') return;
            const { item } = this;
            this.close();
            onChoose(item);
        });
        element.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' || event.key === 'Tab') {
                event.preventDefault();
                this.close();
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

    // Opens the menu for item at (x, y) in the window, its action enabled or not; the focus comes
    // back to returnTo.
    open(item, x, y, enabled, returnTo) {
        this.item = item;
        this.returnTo = returnTo;
        this.action.setAttribute('aria-disabled', String(!enabled));
        this.element.hidden = false;
        const box = this.element.getBoundingClientRect();
        this.element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
        this.element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
        this.action.focus();
    }

    close(giveFocusBack = true) {
        if (this.element.hidden) return;
        this.element.hidden = true;
        if (giveFocusBack) this.returnTo?.focus();
    }
}
