-- SPDX-FileCopyrightText: 2026 The Brindle authors
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The settings store's tables: the keys by path, and each key's named values.
-- The programs make a new store from this file (compiled in), and so do the
-- tests and the scripts that write a store of their own. SQLite keeps each
-- statement's text in the file as written here, from the table's name on, and
-- other programs read that text: a statement stays on one line, spaces and all.
CREATE TABLE IF NOT EXISTS key   (path TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS value (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (path, name));
