#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Result.h"

struct sqlite3;

namespace quelora {

/// An SQLite file. Values go in only as parameters, and come out as text.
class Database {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    /// `schema` is run at every opening.
    static Result<Database> Open(const std::string& path, const char* schema);

    /// One statement, whose `?1`, `?2`… stand for the parameters.
    Result<Rows> Run(const std::string& statement, const Row& parameters);

private:
    explicit Database(sqlite3* connection);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace quelora
