/*
 * Runs SQL against a Firebird file and maps nested Transactions onto one engine transaction with
 * savepoints. A Connection, its Cursors and its Transactions share one Attachment, which holds the
 * engine handles, the prepared statements and the steps waiting for a commit. A text is looked up
 * or prepared, its values go into the input message, and the engine then executes it or opens a
 * cursor that fills the output message row by row. Transactions must end in the reverse order of
 * their start, because commit and rollback act on the current depth, not on a particular object.
 */
#include "platform/sql/Connection.h"

#include "platform/Log.h"
#include "platform/sql/Firebird.h"

#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

#include <array>
#include <csignal>

namespace sql {
namespace detail {
namespace {

constexpr int MaxCachedStatements = 256;
constexpr int PageSize = 16384;
// With pages of 16384 bytes this makes a cache of 32 MiB.
constexpr int CachedPages = 2048;

// Reads see the latest committed version of a row, and a lock conflict fails at once instead of
// waiting.
constexpr std::array<unsigned char, 5> ReadOnly{isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                isc_tpb_rec_version, isc_tpb_nowait};
constexpr std::array<unsigned char, 5> ReadWrite{isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                                 isc_tpb_rec_version, isc_tpb_nowait};

/// Shared by all connections, so that no two states of any database have the same revision.
quint64 lastRevision = 0;

/// For destructors: a failure to clean up must not hide the failure that is being handled.
void logFailureOf(const auto& cleanUp) noexcept
{
    try {
        cleanUp();
    } catch (const std::exception& error) {
        Log::error(errorText(error));
    }
}

Firebird::IAttachment* attach(const QString& path, const Login& login, Connection::Mode mode, Status& status)
{
    // Firebird would take what stands before a colon for the name of a server.
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    if (file.contains(':'))
        throw Error(QString("Der Pfad der Datenbank darf keinen Doppelpunkt enthalten: %1").arg(path));

    const auto dispose = [](Firebird::IXpbBuilder* builder) { builder->dispose(); };
    const std::unique_ptr<Firebird::IXpbBuilder, decltype(dispose)> options(
        master().getUtilInterface()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
    options->insertTag(&status, isc_dpb_utf8_filename);
    // Leaves only the engine that runs in this process, so no server is contacted.
    options->insertString(&status, isc_dpb_config, "Providers=Engine12");
    options->insertString(&status, isc_dpb_user_name, login.user.toUtf8());
    if (!login.password.isEmpty())
        options->insertString(&status, isc_dpb_password, login.password.toUtf8());
    options->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    options->insertInt(&status, isc_dpb_sql_dialect, SQL_DIALECT_V6);
    options->insertInt(&status, isc_dpb_num_buffers, CachedPages);
    if (mode == Connection::Mode::Create) {
        options->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        options->insertInt(&status, isc_dpb_page_size, PageSize);
        options->insertInt(&status, isc_dpb_force_write, 1);
    }

    // The engine takes over these signals to shut itself down, which would leave the program running without it.
    const QScopeGuard endOnSignal([] {
        for (const int request : {SIGINT, SIGTERM})
            std::signal(request, SIG_DFL);
    });
    const Owned<Firebird::IProvider> provider(master().getDispatcher());
    const unsigned length = options->getBufferLength(&status);
    const unsigned char* buffer = options->getBuffer(&status);
    return mode == Connection::Mode::Create ? provider->createDatabase(&status, file, length, buffer)
                                            : provider->attachDatabase(&status, file, length, buffer);
}

} // namespace

// The handle comes first among the members, so that it already owns the prepared statement if
// reading the metadata throws.
struct Statement {
    Statement(Firebird::IStatement* prepared, Status& status)
        : handle(prepared), input(prepared->getInputMetadata(&status), status),
          output(prepared->getOutputMetadata(&status), status),
          changesSchema(prepared->getType(&status) == isc_info_sql_stmt_ddl)
    {
        for (const ColumnInfo& column : output.columns())
            index.add(column.name);
    }

    void bind(const Params& params)
    {
        // The message is reused from one execution to the next, so every parameter must be written
        // again; a missing value would leave the previous one in place.
        if (params.size() != input.columns().size())
            throw Error(
                QString("Die Anweisung erwartet %1 Werte, nicht %2.").arg(input.columns().size()).arg(params.size()));
        for (int i = 0; i < std::ssize(params); ++i)
            input.set(i, params[i]);
    }

    Owned<Firebird::IStatement> handle;
    Message input;
    Message output;
    ColumnIndex index;
    bool changesSchema;
};

/// The state behind a Connection. Cursors and transactions share it, so their order of destruction does not matter.
class Attachment {
public:
    Attachment(const QString& path, const Login& login, Connection::Mode mode)
        : handle(attach(path, login, mode, status))
    {
    }

    ~Attachment()
    {
        // The cached statements and the reading transaction belong to the attachment and have to
        // go before it is detached.
        logFailureOf([this] {
            releaseSchema();
            finish(handle, &Firebird::IAttachment::detach<Status>, status);
        });
    }

    /// Writes go through the open Transaction, and reads see them. Other reads share one that holds nothing back.
    Firebird::ITransaction* transaction()
    {
        if (depth > 0) {
            // After a nested rollback has failed there is no writer, yet the depth still counts
            // the outer Transactions; statements fail until those have ended.
            if (!writer)
                throw Error("Die Transaktion wurde nach einem Fehler abgebrochen.");
            return writer.get();
        }
        if (!reader)
            reader.reset(handle->startTransaction(&status, ReadOnly.size(), ReadOnly.data()));
        return reader.get();
    }

    std::shared_ptr<Statement> prepare(const QString& text)
    {
        // A statement that a cursor still holds is busy; the same text is then prepared once more.
        if (const auto cached = statements.constFind(text); cached != statements.cend() && cached->use_count() == 1)
            return *cached;

        const QByteArray utf8 = text.toUtf8();
        auto statement = std::make_shared<Statement>(handle->prepare(&status, transaction(), 0, utf8, SQL_DIALECT_V6,
                                                                     Firebird::IStatement::PREPARE_PREFETCH_METADATA),
                                                     status);
        // A schema change is not kept for reuse, and what locks definitions is released before the
        // caller executes it.
        if (statement->changesSchema) {
            releaseSchema();
        } else {
            if (statements.size() >= MaxCachedStatements)
                statements.clear();
            statements.insert(text, statement);
        }
        return statement;
    }

    // The first call starts the writer, the second sets LEVEL_1, the third LEVEL_2. The depth
    // grows only after success, since a Transaction whose constructor throws never runs its
    // destructor.
    void begin()
    {
        if (depth == 0)
            writer.reset(handle->startTransaction(&status, ReadWrite.size(), ReadWrite.data()));
        else
            savepoint("SAVEPOINT", depth);
        ++depth;
    }

    // At depth 3 this releases LEVEL_2 and leaves depth 2. When it throws, the depth stays as it
    // was, and the destructor of the Transaction still rolls back.
    void commit()
    {
        if (depth == 1) {
            transaction(); // throws when it was given up
            finish(writer, &Firebird::ITransaction::commit<Status>, status);
        } else {
            savepoint("RELEASE SAVEPOINT", depth - 1);
            // What the part has left to do now waits for the whole.
            for (auto& [level, step] : pendingSteps)
                level = std::min(level, depth - 1);
        }
        --depth;
    }

    // A step registered at depth 2 moves to 1 when that part commits, so a later rollback of the
    // outer part drops it too.
    void afterCommit(std::function<void()> step)
    {
        pendingSteps.emplace_back(depth, std::move(step));
        if (depth == 0)
            runPendingSteps();
    }

    // Undoes the innermost part, or everything when that fails or there is no outer part. At depth
    // 3 a successful undo drops the steps waiting at 3 and keeps those at 1 and 2; otherwise all
    // are dropped.
    void rollback() noexcept
    {
        revision = ++lastRevision;
        bool undone = false;
        if (depth > 1) {
            logFailureOf([&] {
                savepoint("ROLLBACK TO SAVEPOINT", depth - 1);
                savepoint("RELEASE SAVEPOINT", depth - 1);
                undone = true;
            });
        }
        // When a part cannot be taken back alone, the whole goes: the outer guard must not commit half of it.
        if (!undone && writer) {
            logFailureOf([this] { finish(writer, &Firebird::ITransaction::rollback<Status>, status); });
            // After a failed rollback the handle is still held; releasing it here leaves the
            // writer empty, which is what transaction() tests.
            writer.reset();
            statements.clear(); // they may name things that were created and have now gone
        }
        const int from = undone ? depth : 1;
        std::erase_if(pendingSteps, [from](const auto& pending) { return pending.first >= from; });
        --depth;
    }

    /// Once the outermost Transaction has committed.
    void runPendingSteps()
    {
        if (depth > 0)
            return;
        // The list is taken out first, so a step may register further steps or open a Transaction
        // without disturbing the loop. A step that throws ends it, and those after it are dropped.
        for (auto steps = std::exchange(pendingSteps, {}); auto& [level, step] : steps)
            step();
    }

    // Declared before the handle, since attach() already uses it in the constructor.
    Status status;
    int depth = 0;
    // While this is above 0 the reader is not committed, as a cursor may be reading through it.
    int openCursors = 0;
    quint64 revision = ++lastRevision;

private:
    void savepoint(const char* command, int level)
    {
        const QByteArray text = command + QByteArray(" LEVEL_") + QByteArray::number(level);
        handle->execute(&status, transaction(), 0, text, SQL_DIALECT_V6, nullptr, nullptr, nullptr, nullptr);
    }

    /// Prepared statements and transactions lock the definitions they use.
    void releaseSchema()
    {
        statements.clear();
        if (reader && openCursors == 0)
            finish(reader, &Firebird::ITransaction::commit<Status>, status);
    }

    // Members are destroyed in reverse order, so statements and transactions are released before
    // the attachment.
    Owned<Firebird::IAttachment> handle;
    Owned<Firebird::ITransaction> reader;
    Owned<Firebird::ITransaction> writer;
    QHash<QString, std::shared_ptr<Statement>> statements;
    /// Each with the depth of the Transaction that it waits for.
    std::vector<std::pair<int, std::function<void()>>> pendingSteps;
};

class OpenStatement {
public:
    OpenStatement(std::shared_ptr<Attachment> owner, const QString& text, const Params& params)
        : attachment(std::move(owner)), statement(attachment->prepare(text))
    {
        statement->bind(params);
        rows.reset(statement->handle->openCursor(&attachment->status, attachment->transaction(),
                                                 statement->input.metadata(), statement->input.data(),
                                                 statement->output.metadata(), 0));
        // Counted last, because the destructor does not run when the constructor throws.
        ++attachment->openCursors;
    }

    // Releasing the result set closes it, also when its transaction has ended.
    ~OpenStatement() { --attachment->openCursors; }

    // The order of the members matters: the rows are released first, then their statement, then
    // the attachment.
    std::shared_ptr<Attachment> attachment;
    std::shared_ptr<Statement> statement;
    Owned<Firebird::IResultSet> rows;
};

} // namespace detail

QString insertStatement(const QString& table, const QStringList& columns)
{
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", "));
}

QString updateStatement(const QString& table, const QStringList& columns, const QStringList& key)
{
    // The separators supply all but the last "= ?": A and B with the key K give UPDATE T SET A =
    // ?, B = ? WHERE K = ?. Both lists need at least one name.
    return QString("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, columns.join(" = ?, "), key.join(" = ? AND "));
}

Cursor::Cursor(std::unique_ptr<detail::OpenStatement> statement) : statement(std::move(statement)) {}
// Defaulted here, where OpenStatement is complete, as unique_ptr needs for deleting it.
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

bool Cursor::next()
{
    // Each fetch overwrites the one output buffer, so the values of a row must be read before the
    // next call.
    return statement->rows->fetchNext(&statement->attachment->status, statement->statement->output.data())
           == Firebird::IStatus::RESULT_OK;
}

const std::vector<ColumnInfo>& Cursor::columns() const
{
    return statement->statement->output.columns();
}

Value Cursor::valueAt(int column) const
{
    return statement->statement->output.get(column);
}

Value Cursor::value(std::string_view column) const
{
    return valueAt(statement->statement->index.at(column));
}

Connection::Connection(const QString& path, const Login& login, Mode mode)
    : attachment(std::make_shared<detail::Attachment>(path, login, mode))
{
}

Connection::~Connection() = default;

qint64 Connection::execute(const QString& text, const Params& params)
{
    // Opens a Transaction and calls itself once more at depth 1, so that a failure rolls the
    // statement back.
    if (attachment->depth == 0) {
        Transaction transaction(*this);
        const qint64 changed = execute(text, params);
        transaction.commit();
        return changed;
    }

    const auto statement = attachment->prepare(text);
    statement->bind(params);
    // Raised before the run, so that no result kept from earlier passes as current.
    attachment->revision = ++detail::lastRevision;
    statement->handle->execute(&attachment->status, attachment->transaction(), statement->input.metadata(),
                               statement->input.data(), nullptr, nullptr);
    return statement->changesSchema ? 0
                                    : static_cast<qint64>(statement->handle->getAffectedRecords(&attachment->status));
}

Cursor Connection::query(const QString& text, const Params& params)
{
    return Cursor(std::make_unique<detail::OpenStatement>(attachment, text, params));
}

Value Connection::scalar(const QString& text, const Params& params)
{
    Cursor rows = query(text, params);
    return rows.next() ? rows.valueAt(0) : Value();
}

bool Connection::hasTable(const QString& table)
{
    // Firebird keeps names that were created without quotes in upper case, and the comparison is
    // exact. Views are listed here as well.
    return !scalar("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {table}).isNull();
}

bool Connection::hasColumn(const QString& table, const QString& column)
{
    return !scalar("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?",
                   {table, column})
                .isNull();
}

bool Connection::hasGenerator(const QString& generator)
{
    return !scalar("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?", {generator}).isNull();
}

quint64 Connection::revision() const
{
    // Writes by other connections to the same file do not change it.
    return attachment->revision;
}

void Connection::afterCommit(std::function<void()> step)
{
    attachment->afterCommit(std::move(step));
}

Transaction::Transaction(Connection& connection) : attachment(connection.attachment)
{
    attachment->begin();
}

Transaction::~Transaction()
{
    // The pointer is empty once commit() has got through to the engine, so only an unfinished
    // Transaction is rolled back.
    if (attachment)
        attachment->rollback();
}

void Transaction::commit()
{
    if (!attachment)
        throw Error("Die Transaktion ist schon abgeschlossen.");
    attachment->commit();
    // A step that fails is reported; the writes have reached the disk all the same.
    std::exchange(attachment, nullptr)->runPendingSteps();
}

} // namespace sql
