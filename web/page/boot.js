// Runs before the page's other scripts (the first deferred one): opened from disk (file://), the
// browser will not load the page's WebAssembly, so the page says how to open it instead of
// looking ready and doing nothing.
if (location.protocol === 'file:') {
    document.body.classList.add('from-disk');
    document.getElementById('from-disk').hidden = false;
}
