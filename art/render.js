// Rasterises one sheet: node art/render.js art/sheets/NAME.js FOLDER
// A sheet's default export maps picture names to pictures. Those that have not changed are not drawn again.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

const ART_SCALE = 1.5;
const AT_ONCE = 4;

const [sheetFile, folder] = process.argv.slice(2).map((argument) => path.resolve(argument));
const pictures = (await import(pathToFileURL(sheetFile))).default;
const here = path.dirname(fileURLToPath(import.meta.url));
const sources = `${folder}.svg`;
fs.mkdirSync(folder, { recursive: true });
fs.mkdirSync(sources, { recursive: true });

// Only our two typefaces, so that the lettering is the same on every machine.
const fontConfig = path.join(sources, 'fonts.conf');
fs.writeFileSync(
  fontConfig,
  `<fontconfig>
    <dir>/usr/share/fonts/truetype/lato</dir>
    <dir>${path.join(here, '../node_modules/@expo-google-fonts/cinzel/900Black')}</dir>
    <cachedir>${path.join(folder, '../font-cache')}</cachedir>
  </fontconfig>`,
);

for (const file of fs.readdirSync(folder)) {
  if (!(path.basename(file, '.png') in pictures)) fs.rmSync(path.join(folder, file));
}

async function draw(name, svg) {
  const source = path.join(sources, `${name}.svg`);
  const target = path.join(folder, `${name}.png`);
  if (fs.existsSync(target) && fs.existsSync(source) && fs.readFileSync(source, 'utf8') === svg) return;
  fs.rmSync(target, { force: true });
  fs.writeFileSync(source, svg);
  await promisify(execFile)('rsvg-convert', [`--zoom=${ART_SCALE}`, `--output=${target}`, source], {
    env: { ...process.env, FONTCONFIG_FILE: fontConfig },
  });
}

const queue = Object.entries(pictures);
await Promise.all(
  Array.from({ length: AT_ONCE }, async () => {
    while (queue.length > 0) await draw(...queue.pop());
  }),
);
