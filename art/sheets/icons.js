// White masks that Icon.qml colours. icons/names.txt lists them.
import fs from 'node:fs';
import { icon } from '../lib/icons.js';
import { centred } from '../lib/svg.js';

const names = fs
  .readFileSync(new URL('icons/names.txt', import.meta.url), 'utf8')
  .trim()
  .split('\n');

export default Object.fromEntries(
  names.map((name) => [name.split(':')[1], centred(80, 80, icon(name, 0, 0, 80))]),
);
