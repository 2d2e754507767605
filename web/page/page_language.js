// The page's language: chosen from the one the player picked last time and the browser's
// languages (the core's rule), changed with the language list, and the page's own texts put in
// place in it. The page's HTML names its texts: data-text (the content), data-title,
// data-label (the accessible name) and data-value (a box's placeholder) hold a name of the
// core's facts.page.

const $ = (id) => document.getElementById(id);

const LANGUAGE_SETTING = 'pomu.language';

// The languages the page prefers, most preferred first: the one chosen last time, then the
// browser's.
export function preferredLanguages() {
    let chosen = null;
    try {
        chosen = localStorage.getItem(LANGUAGE_SETTING);
    } catch { /* the browser keeps no settings for the page */ }
    return [...(chosen ? [chosen] : []), ...(navigator.languages ?? [navigator.language])];
}

function rememberLanguage(code) {
    try {
        localStorage.setItem(LANGUAGE_SETTING, code);
    } catch { /* chosen for this visit only */ }
}

const PUT = {
    text: (element, text) => { element.textContent = text; },
    title: (element, text) => { element.title = text; },
    label: (element, text) => { element.setAttribute('aria-label', text); },
    value: (element, text) => { element.value = text; },
};

// Puts the page's own texts of facts in place, and says which language the page is in.
export function showPageTexts(facts) {
    for (const [kind, put] of Object.entries(PUT)) {
        for (const element of document.querySelectorAll(`[data-${kind}]`)) {
            const text = facts.page[element.dataset[kind]];
            if (text === undefined) throw new Error(`the core has no page text ${element.dataset[kind]}`);
            put(element, text);
        }
    }
    document.title = facts.page.title;
    document.documentElement.lang = facts.language;
    // The manifest of the language: the installed page's name and description in it.
    document.querySelector('link[rel="manifest"]').href = `manifest.${facts.language}.webmanifest`;
    const list = $('language');
    list.replaceChildren(...facts.languages.map(({ code, name }) => {
        const option = new Option(name, code, false, code === facts.language);
        option.lang = code;
        return option;
    }));
    document.documentElement.dataset.texts = facts.language;
}

// Calls changed(code) when the player picks another language in the list, which the page
// remembers for the next visit.
export function followLanguageList(changed) {
    const list = $('language');
    list.addEventListener('change', () => {
        rememberLanguage(list.value);
        changed(list.value);
    });
}

// A text with values[0] in place of %1, values[1] of %2, and so on: a translation may put them
// in another order.
export const filled = (text, ...values) =>
    text.replace(/%([1-9])/g, (mark, number) => (number <= values.length ? String(values[number - 1]) : mark));
