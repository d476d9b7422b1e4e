// Reads an OMM JSON file the way JavaScript tracking programs do, with satellite.js
// (json2satrec), and compares every record with the set of the same satellite number and
// epoch in a two-line file read by the same library (twoline2satrec).
//
//     node read_omm_json.mjs FILE.json ORIGINAL.tle
//
// Prints "OK <records>" when every record is read without error and gives the values of its
// two-line set, otherwise "BAD <record> <what differs>" for the first that does not. The
// exit status is 0 when both files could be read, 3 otherwise.
import { json2satrec, twoline2satrec } from 'satellite.js';
import { readFileSync } from 'node:fs';

const [jsonFile, tleFile] = process.argv.slice(2);
let records, lines;
try {
  records = JSON.parse(readFileSync(jsonFile, 'utf8'));
  lines = readFileSync(tleFile, 'latin1').split(/\r\n|\n|\r/);
} catch (error) {
  console.log('BAD 0', String(error).slice(0, 200));
  process.exit(3);
}
const originals = [];
for (let i = 0; i + 2 < lines.length; i += 3) originals.push(twoline2satrec(lines[i + 1], lines[i + 2]));

// satellite.js reads EPOCH through a JavaScript Date, which holds milliseconds: its epoch
// lies within a millisecond (1.2E-8 day) of the microseconds written.
const kEpochDays = 1.2e-8;
const fields = ['ndot', 'nddot', 'bstar', 'inclo', 'nodeo', 'ecco', 'argpo', 'mo', 'no'];
const near = (a, b) => Math.abs(a - b) <= 1e-12 * Math.max(Math.abs(a), Math.abs(b));
for (let n = 0; n < records.length; ++n) {
  const sat = json2satrec(records[n]);
  if (sat.error !== 0) {
    console.log('BAD', n + 1, 'satellite.js error', sat.error);
    process.exit(0);
  }
  const match = originals.find((o) => Number(o.satnum) === Number(sat.satnum) && o.epochyr === sat.epochyr &&
                                      Math.abs(o.epochdays - sat.epochdays) < kEpochDays);
  if (!match) {
    console.log('BAD', n + 1, 'no set of satellite', sat.satnum, 'at epoch', sat.epochyr, sat.epochdays);
    process.exit(0);
  }
  const differs = fields.filter((f) => !near(sat[f], match[f]));
  if (differs.length > 0) {
    console.log('BAD', n + 1, differs.map((f) => `${f} ${sat[f]} not ${match[f]}`).join(', '));
    process.exit(0);
  }
}
console.log('OK', records.length);
