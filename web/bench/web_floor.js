// The floor of the page's record view: a selected file's first 9285 bytes are read, and texts
// known beforehand (window.floorTexts, 3 + 264 of them a record) are set into the same boxes and
// a plain table of the same size, with no decoding at all. Its list is plain rows, clicked.
const cells = [];
const body = document.getElementById('grid').tBodies[0];
for (let row = 0; row < 22; ++row) {
    const tr = body.insertRow();
    for (let column = 0; column < 12; ++column) cells.push(tr.insertCell());
}
let files = [];
const list = document.getElementById('files');
document.addEventListener('drop', (event) => {
    event.preventDefault();
    files = [...event.dataTransfer.files];
    list.replaceChildren(...files.map((file) => {
        const row = document.createElement('div');
        row.setAttribute('role', 'option');
        row.textContent = file.name;
        return row;
    }));
});
list.addEventListener('click', async (event) => {
    const record = document.getElementById('record');
    record.setAttribute('aria-busy', 'true');
    const index = [...list.children].indexOf(event.target);
    await files[index].slice(0, 9285).arrayBuffer();
    const texts = window.floorTexts[index];
    document.getElementById('operation').value = texts[0];
    document.getElementById('turn').value = texts[1];
    document.getElementById('comment').value = texts[2];
    for (let k = 0; k < cells.length; ++k) cells[k].textContent = texts[3 + k];
    record.setAttribute('aria-busy', 'false');
});
document.body.dataset.ready = 'true';
