/*
 * Wraps one SQLite connection whose failures come back as `Result` values with SQLite's message.
 * Opening succeeds only if the caller's schema ran without an error. Each statement is then
 * prepared, bound, stepped and finalized within a single call, so none outlives it.
 */
#include "map-service/Database.h"

#include <sqlite3.h>

namespace quelora {
namespace {

/// Each running game has a stand-in of its own on the same file.
constexpr int PATIENCE_IN_MILLISECONDS = 2000;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        // A NULL has no text and zero bytes, and so becomes an empty string.
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(sqlite3* connection) : _connection(connection, sqlite3_close) {}

Result<Database> Database::Open(const std::string& path, const char* schema) {
    sqlite3* connection = nullptr;
    const bool opened = sqlite3_open(path.c_str(), &connection) == SQLITE_OK;
    // Owned before the check, since SQLite can hand out a connection even when opening fails: it
    // must be closed, and it holds the message.
    Database database(connection);
    if (opened) sqlite3_busy_timeout(connection, PATIENCE_IN_MILLISECONDS);
    if (!opened || sqlite3_exec(connection, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failure(path + ": " + sqlite3_errmsg(connection));
    }
    return database;
}

Result<Database::Rows> Database::Run(const std::string& statement, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(_connection.get(), statement.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int i = 0; status == SQLITE_OK && i < sqlite3_bind_parameter_count(prepared); ++i) {
        // SQLite numbers parameters from 1. Surplus items are ignored, while too few make `at`
        // throw.
        const std::string& value = parameters.at(static_cast<std::size_t>(i));
        // SQLite keeps only a pointer to the value, which is enough because `parameters` outlives
        // the statement.
        status = sqlite3_bind_text64(prepared, i + 1, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    Rows rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    }
    if (status != SQLITE_DONE) return Failure(sqlite3_errmsg(_connection.get()));
    return rows;
}

}  // namespace quelora
