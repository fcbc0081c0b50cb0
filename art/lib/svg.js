// SVG as nested calls. Attributes are written in camelCase; children may be nested lists, and false is skipped.
import { createHash } from 'node:crypto';

const KEPT_AS_WRITTEN = new Set(['viewBox', 'gradientUnits', 'patternUnits', 'stdDeviation', 'filterUnits']);
const attributeName = (key) =>
  KEPT_AS_WRITTEN.has(key) ? key : key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
const joined = (children) => children.flat(Infinity).filter(Boolean).join('');

export function element(tag, attributes = {}, ...children) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${attributeName(key)}="${value}"`);
  return `<${tag}${written.join('')}>${joined(children)}</${tag}>`;
}

const definitions = new Map();

// Gradients, filters, patterns and clips are named after their contents and added to the pictures that use them.
export function define(tag, attributes, ...children) {
  const id = `d${createHash('sha1')
    .update(element(tag, attributes, children))
    .digest('hex')
    .slice(0, 10)}`;
  definitions.set(id, element(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

function definitionsUsedBy(markup, found = new Set()) {
  for (const [, id] of markup.matchAll(/url\(#(d[0-9a-f]{10})\)/g)) {
    const definition = definitions.get(id);
    if (!found.has(definition)) definitionsUsedBy(definition, found.add(definition));
  }
  return found;
}

// Sizes are layout pixels. Keep them even, so that they are whole at the art's scale.
export function picture(width, height, ...children) {
  const body = joined(children);
  const frame = { xmlns: 'http://www.w3.org/2000/svg', 'xmlns:xlink': 'http://www.w3.org/1999/xlink' };
  return element('svg', { ...frame, width, height }, element('defs', {}, [...definitionsUsedBy(body)]), body);
}

// A picture drawn around the origin.
export const centred = (width, height, ...children) =>
  picture(width, height, at(width / 2, height / 2, {}, children));

// A stop is [offset, colour, opacity].
const stops = (list) =>
  list.map(([offset, stopColor, stopOpacity]) => element('stop', { offset, stopColor, stopOpacity }));

export const vertical = (list, more) => define('linearGradient', { x2: 0, y2: 1, ...more }, stops(list));
export const horizontal = (list) => define('linearGradient', { x2: 1, y2: 0 }, stops(list));
export const radial = (list, cx = 0.5, cy = 0.5, r = 0.5) =>
  define('radialGradient', { cx, cy, r }, stops(list));
export const fade = (top, bottom) =>
  vertical([
    [0, top],
    [1, bottom],
  ]);

export const blur = (stdDeviation) =>
  define(
    'filter',
    { x: '-50%', y: '-50%', width: '200%', height: '200%' },
    element('feGaussianBlur', { stdDeviation }),
  );

// A style is a set of attributes, or just the fill.
const styled = (style) => (typeof style === 'string' ? { fill: style } : style);
export const stroke = (colour, strokeWidth, strokeOpacity) => ({
  fill: 'none',
  stroke: colour,
  strokeWidth,
  strokeOpacity,
});
export const tint = (fill, fillOpacity) => ({ fill, fillOpacity });

export const rect = (x, y, width, height, radius, style) =>
  element('rect', { x, y, width, height, rx: Math.min(radius, width / 2, height / 2), ...styled(style) });
export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r, ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) => element('ellipse', { cx, cy, rx, ry, ...styled(style) });
export const path = (d, style) => element('path', { d, ...styled(style) });
export const group = (attributes, ...children) => element('g', attributes, children);
export const clipped = (shape, ...children) => group({ clipPath: define('clipPath', {}, shape) }, children);

export const at = (x, y, { rotate = 0, scale = 1 }, ...children) =>
  group({ transform: `translate(${x} ${y}) rotate(${rotate}) scale(${scale})` }, children);

// Centred on x, standing on y.
export const text = (words, x, y, fontSize, style) =>
  element(
    'text',
    { x, y, fontSize, fontFamily: 'Lato', fontWeight: 900, textAnchor: 'middle', ...styled(style) },
    String(words).replaceAll('&', '&amp;'),
  );

export const range = (count) => Array.from({ length: count }, (_, index) => index);
