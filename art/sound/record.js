// Records every sound of the app: node art/sound/record.js FOLDER
// All that has a pitch is in D major pentatonic, so that no effect clashes with the music.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { air, bell, burst, buzz, chance, clink, drum, mix, note, string, swell, wav, wood } from './synth.js';

const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));
const run = (notes, step, voice) => notes.map((semitones, i) => [i * step, voice(note(semitones))]);

// Sixteen slow bars: a plucked drone, a soft hand drum and a tune that leaves room.
function lounge() {
  const BEAT = 0.75;
  const BASS = [-12, -12, -15, -15, -17, -17, -10, -17];
  const _ = null;
  const TUNE = [
    [4, _, 7, _, 9, _, 7, 4],
    [2, _, _, _, 0, _, _, _],
    [9, _, 12, _, 14, 12, 9, _],
    [7, _, _, _, _, _, _, _],
    [7, _, 9, 7, 4, _, 2, _],
    [4, _, _, _, _, _, 2, 0],
    [2, _, 4, _, 7, _, 4, _],
    [2, _, _, _, _, _, _, _],
    [12, _, _, 14, 16, _, 14, _],
    [12, _, 9, _, _, _, _, _],
    [9, _, 7, _, 9, 12, 9, _],
    [4, _, _, _, _, _, _, _],
    [7, _, _, 4, 2, _, 4, _],
    [7, _, 9, _, _, _, _, _],
    [4, _, 2, _, -3, _, 2, _],
    [0, _, _, _, _, _, _, _],
  ];
  const take = TUNE.flatMap((bar, n) => {
    const beat = (count) => (n * 4 + count) * BEAT;
    const root = BASS[n % BASS.length];
    return [
      ...[0, 7, 12, 7].map((interval, i) => [
        beat(i),
        string(note(root + interval), i === 0 ? 0.5 : 0.22, 1.1),
      ]),
      [beat(0), drum(73, 0.35, 0.2)],
      [beat(2.5), drum(110, 0.16)],
      ...bar.flatMap((semitones, i) =>
        semitones === null ? [] : [[beat(i / 2), bell(note(semitones), 0.3, 0.6)]],
      ),
    ];
  });
  return mix(take, { peak: 0.22, loop: TUNE.length * 4 * BEAT, echo: 0.3 });
}

const quiet = (take) => mix(take, { peak: 0.3 });
const plain = (take) => mix(take, { peak: 0.55 });
const ringing = (take) => mix(take, { peak: 0.55, echo: 0.22 });

const SOUNDS = {
  'background.mp3': lounge(),
  'button-click.wav': quiet([
    [0, wood(note(19))],
    [0.004, bell(note(24), 0.25, 0.02)],
  ]),
  'ticking.wav': quiet([
    [0, wood(note(24))],
    [0.5, wood(note(19), 0.8)],
  ]),
  'place-bet.mp3': ringing(run([7, 12, 16], 0.11, (pitch) => bell(pitch, 1, 0.22))),
  'stop-bet.mp3': ringing([...run([7, 0], 0.2, (pitch) => bell(pitch, 1, 0.3)), [0.2, drum(73, 0.9)]]),
  'highlight-win.wav': ringing(run([19, 24, 21, 26, 24, 28], 0.06, (pitch) => bell(pitch, 1, 0.12))),
  'win.mp3': ringing([
    ...run([0, 4, 7, 12, 16, 19], 0.08, (pitch) => bell(pitch, 0.7, 0.2)),
    ...[12, 16, 19, 24].map((n) => [0.56, bell(note(n), 0.6, 0.45)]),
  ]),
  'lost.mp3': mix(
    run([4, 2, -3], 0.22, (pitch) => string(pitch, 1, 0.3)),
    { peak: 0.4, echo: 0.2 },
  ),
  'card-flip.mp3': quiet([
    [0, air(0.13, 0.6, (p) => 1800 + 6000 * p)],
    [0.11, wood(520, 0.5)],
  ]),
  'coin-drop-sound.mp3': mix(
    [
      [0, clink(2350, 1, 0.012)],
      [0.055, clink(2640, 0.45, 0.01)],
    ],
    { peak: 0.16 },
  ),
  'coin-distribute.mp3': quiet(
    times(18, (i) => [i * 0.032 + chance() * 0.02, clink(2100 + chance() * 1400, 1 - i / 26, 0.016)]),
  ),
  'coin-flip.mp3': plain([
    [0, clink(note(36), 1, 0.2)],
    ...times(16, (i) => [0.1 + i * 0.13, air(0.1, 0.12, () => 2500)]),
    ...[2.4, 2.58, 2.7, 2.77].map((start, i) => [start, clink(note(33), 0.8 - i * 0.17, 0.07)]),
  ]),
  'dice.mp3': plain(
    times(22, (i) => [i * 0.048 + chance() * 0.035, wood(700 + chance() * 900, 0.4 + chance() * 0.6)]),
  ),
  'ball-bounce.wav': quiet([
    [0, wood(1500)],
    [0.07, wood(1750, 0.4)],
  ]),
  'spin-wheel.mp3': quiet(times(34, (i) => [2.4 * (1 - Math.sqrt(1 - i / 34)), wood(1150, 1 - i / 70)])),
  'spin-sound-slot.wav': quiet(
    times(32, (i) => [
      [i * 0.075, wood(620, 0.5)],
      [i * 0.075, bell(note([12, 16, 19, 21][i % 4]), 0.5, 0.05)],
    ]).flat(),
  ),
  'reel-loop.wav': mix(
    times(4, (i) => [i * 0.075, wood(430 + 40 * (i % 2))]),
    { peak: 0.08 },
  ),
  'dragon-shout.mp3': ringing([
    [0, buzz(1.2, 0.6, (p) => 120 + 150 * swell(p * 0.8), { flutter: 34 })],
    [0, air(1.4, 0.9, (p) => 700 + 2600 * swell(p))],
  ]),
  'tiger-attack.mp3': ringing([
    [0, buzz(1.1, 1, (p) => 125 - 60 * p, { flutter: 23, envelope: (p) => swell(p ** 0.5) })],
    [0, air(0.9, 0.8, (p) => 1300 - 900 * p, burst)],
  ]),
  'racing-car-sound-effect.mp3': quiet([
    [
      0,
      buzz(4, 1, (p) => 70 + 70 * p + 75 * ((p * 3) % 1), { flutter: 41, envelope: (p) => swell(p) ** 0.3 }),
    ],
    [0, air(4, 0.4, () => 800)],
  ]),
  'plane-takeoff.wav': quiet([
    [0, buzz(2.4, 0.7, (p) => 65 + 90 * p, { flutter: 28 })],
    [0, air(2.4, 0.9, (p) => 400 + 2400 * p)],
  ]),
  'plane-crash.wav': plain([
    [0, drum(52, 1, 0.25)],
    [0, air(1.2, 1.1, (p) => 2200 * (1 - p) ** 3 + 120, burst)],
  ]),
};

const folder = process.argv[2];
fs.mkdirSync(folder, { recursive: true });
for (const [name, samples] of Object.entries(SOUNDS)) {
  const file = path.join(folder, name);
  if (name.endsWith('.wav')) fs.writeFileSync(file, wav(samples));
  else execFileSync('lame', ['--quiet', '-V4', '-', file], { input: wav(samples) });
}
