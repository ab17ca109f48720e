#pragma once
// Column types of CREATE TABLE statements written for the Access engine, translated for SQLite
// when the statement runs. The generated application's database is described in Access's words
// (COUNTER, Text(255), Memo, LONG, BIT, DOUBLE, Numeric, DATETIME); the text the system composes
// keeps them, and the connection turns each column's type into SQLite's own just before it runs:
//
//   COUNTER [CONSTRAINT <name> UNIQUE]  ->  INTEGER PRIMARY KEY AUTOINCREMENT
//   Text(n), Memo                       ->  TEXT   (so "00123" stays a text)
//   LONG, BIT                           ->  INTEGER
//   DOUBLE, Numeric                     ->  REAL
//   DATETIME                            ->  DATETIME
//
// each followed by its NULL or NOT NULL as written. A statement is in the Access engine's words
// when its first column's name is quoted (in double quotes, as SqlQuoteName gives it, or in
// brackets); then every column must have the form "<quoted name> type [(n)] [NULL | NOT NULL]",
// or the statement is refused and not run. Statements written in SQLite's own words (a first
// column without quotes) run as they stand.

#include "platform/core/String.h"

// TRUE when the statement is a CREATE TABLE (any letter case, blanks before it allowed).
BOOL IsCreateTableStatement(const CString& statement);

// The statement with its column types in SQLite's words. Any other statement comes back as it
// stands (so does a CREATE TABLE in SQLite's words). FALSE, with the reason in *pError (naming the statement), for a CREATE TABLE whose
// column list cannot be read or has a type outside the table above.
BOOL TranslateCreateTableForSqlite(const CString& statement, CString* pTranslated, CString* pError);
