// A small synthesiser. A voice is { length, sample(t) } with times in seconds; a take is a list of [start, voice].
export const RATE = 44100;
const TURN = 2 * Math.PI;

// The pitch of a note, counted in semitones from D4.
export const note = (semitones) => 293.66 * 2 ** (semitones / 12);

// Repeatable noise, so that every build records the same files.
let seed = 1;
export const chance = () => (seed = (seed * 48271) % 2147483647) / 2147483647;

// Partials are [ratio, level, decay time].
function struck(pitch, level, partials, attack = 0.002) {
  const length = 5 * Math.max(...partials.map(([, , decay]) => decay));
  const ring = (t) =>
    partials.reduce(
      (sum, [ratio, share, decay]) => sum + share * Math.exp(-t / decay) * Math.sin(TURN * pitch * ratio * t),
      0,
    );
  return { length, sample: (t) => level * Math.min(1, t / attack) * ring(t) };
}

export const bell = (pitch, level = 1, decay = 0.3) =>
  struck(pitch, level, [
    [1, 1, decay],
    [2, 0.35, decay * 0.6],
    [3, 0.12, decay * 0.35],
    [4.2, 0.08, decay * 0.15],
  ]);
export const string = (pitch, level = 1, decay = 0.6) =>
  struck(
    pitch,
    level,
    [1, 2, 3, 4, 5].map((n) => [n, 1 / n ** 1.7, decay / n ** 0.7]),
    0.008,
  );
export const wood = (pitch, level = 1) =>
  struck(
    pitch,
    level,
    [
      [1, 1, 0.018],
      [2.7, 0.5, 0.008],
      [5.1, 0.2, 0.004],
    ],
    0.0005,
  );
export const clink = (pitch, level = 1, decay = 0.025) =>
  struck(
    pitch,
    level,
    [
      [1, 1, decay],
      [1.51, 0.6, decay * 0.8],
      [2.32, 0.35, decay * 0.5],
    ],
    0.0003,
  );
export const drum = (pitch, level = 1, decay = 0.12) => ({
  length: decay * 5,
  sample: (t) =>
    level *
    Math.min(1, t / 0.002) *
    Math.exp(-t / decay) *
    Math.sin(TURN * pitch * (t + 0.02 * (1 - Math.exp(-t / 0.03)))),
});

// Envelopes over a voice's progress, 0 to 1.
export const swell = (p) => Math.sin(Math.PI * p) ** 2;
export const burst = (p) => Math.min(1, p * 30) * (1 - p) ** 3;

// Noise through a low-pass filter whose cut-off follows the progress.
export function air(length, level, cutoff, envelope = swell) {
  let [first, second] = [0, 0];
  return {
    length,
    sample(t) {
      const k = 1 - Math.exp((-TURN * cutoff(t / length)) / RATE);
      first += k * (chance() * 2 - 1 - first);
      second += k * (first - second);
      return (level * envelope(t / length) * second) / Math.sqrt(k);
    },
  };
}

// A buzzing tone whose pitch follows the progress: engines and throats. `flutter` is its roughness in hertz.
export function buzz(length, level, pitch, { flutter = 0, envelope = swell } = {}) {
  let phase = 0;
  return {
    length,
    sample(t) {
      phase += (TURN * pitch(t / length)) / RATE;
      let wave = 0;
      for (let n = 1; n <= 9; n++) wave += Math.sin(n * phase) / n;
      return level * envelope(t / length) * wave * (1 - 0.45 * Math.sin(TURN * flutter * t));
    },
  };
}

// With `loop`, what rings past that length wraps round to the start, so that the take repeats without a seam.
export function mix(take, { peak, loop, echo = 0 }) {
  const ECHOES =
    echo > 0
      ? [
          [0, 1],
          [0.13, echo],
          [0.29, echo * 0.6],
          [0.47, echo * 0.3],
        ]
      : [[0, 1]];
  const end = loop ?? Math.max(...take.map(([start, voice]) => start + voice.length)) + ECHOES.at(-1)[0];
  const samples = new Float64Array(Math.ceil(end * RATE));
  for (const [start, voice] of take) {
    for (let i = 0; i < voice.length * RATE; i++) {
      const value = voice.sample(i / RATE);
      for (const [delay, share] of ECHOES)
        samples[(i + Math.floor((start + delay) * RATE)) % samples.length] += value * share;
    }
  }
  const loudest = samples.reduce((most, value) => Math.max(most, Math.abs(value)), 0);
  return Int16Array.from(samples, (value) => (value / loudest) * peak * 32767);
}

export function wav(samples) {
  const header = Buffer.alloc(44);
  header.write('RIFF....WAVEfmt ');
  header.writeUInt32LE(36 + samples.byteLength, 4);
  [16, 1 | (1 << 16), RATE, RATE * 2, 2 | (16 << 16)].forEach((word, i) =>
    header.writeUInt32LE(word, 16 + 4 * i),
  );
  header.write('data', 36);
  header.writeUInt32LE(samples.byteLength, 40);
  return Buffer.concat([header, Buffer.from(samples.buffer)]);
}
