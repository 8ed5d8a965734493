"use strict";
// An embind vector as an array; the vector is freed once read.
function ListOf(vector) {
  const list = [];
  for (let i = 0; i < vector.size(); ++i)
    list.push(vector.get(i));
  vector.delete();
  return list;
}
