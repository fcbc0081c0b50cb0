import { createHash } from 'node:crypto';

// Repeatable chance.
export class Random {
  #drawn = 0;

  constructor(seed) {
    this.seed = seed;
  }

  // From 0 up to, but not reaching, 1.
  next = () =>
    createHash('sha256').update(`${this.seed} ${this.#drawn++}`).digest().readUIntBE(0, 6) / 2 ** 48;
  // Both ends included.
  between = (low, high) => low + Math.floor(this.next() * (high - low + 1));
  pick = (list) => list[this.between(0, list.length - 1)];
  shuffled = (list) =>
    list
      .map((item) => [this.next(), item])
      .sort(([a], [b]) => a - b)
      .map(([, item]) => item);
}
