#pragma once

#include "data/TableDef.h"

#include <QStringList>
#include <functional>

// The three tables of Zavav.mdb, and the numbered steps that make them: one
// description from which both stores write their statements.
class Schema
{
public:
    struct Index
    {
        QString name;
        QString table;
        QString field;
    };
    // One upgrade step: what books of version `version - 1` lack.
    struct Step
    {
        int version;
        QList<const TableDef *> tables;
        QList<Index> indexes;
        // The counter of the stays' numbers (each store keeps its own kind).
        bool serialCounter;
    };

    static const TableDef &tamu();
    static const TableDef &transaksi();
    static const TableDef &pembelian();
    // All three, in that order.
    static QList<const TableDef *> tables();

    // Every step, in their order; the last one's version is `version`.
    static const QList<Step> &steps();
    // CREATE TABLE for a table, its columns typed by the store; leading
    // columns (a row key of the store's own) come first.
    static QString createTable(const TableDef &table, const std::function<QString(FieldType)> &columnType,
                               const QStringList &leading = {});
    static QString createIndex(const Index &index);

    // Marks the file as a database of this program (PRAGMA application_id).
    static constexpr int applicationId = 0x50474e50; // "PGNP"
    // 1: the three tables; 2: the counter of the stays' numbers.
    static constexpr int version = 3;
};
