/*
 * Declares Qt Test slots, which run in the order they are declared. A slot ending in _data fills a
 * table, and the slot of the same name without that ending then runs once for each row, so the two
 * names must change together. The two status slots without a table run once.
 */
#pragma once

#include <QObject>

// Command building, reply parsing and the status record: pure functions, tables of cases.
class ProtocolTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void quotesArgumentsAsUpsdParsesThem_data();
    void quotesArgumentsAsUpsdParsesThem();
    void refusesControlCharacters_data();
    void refusesControlCharacters();
    void parsesUpsLines_data();
    void parsesUpsLines();
    void parsesVarLines_data();
    void parsesVarLines();
    void parsesColonLines_data();
    void parsesColonLines();
    void choosesColonParserOnlyForColonReplies_data();
    void choosesColonParserOnlyForColonReplies();
    void buildsStatusFromVariables_data();
    void buildsStatusFromVariables();
    void statusEqualityIncludesLastUpdated();
    void statusJsonRoundTripKeepsEveryField();
    void describesErrors_data();
    void describesErrors();
    void acceptsOnlyTheReplyToTheRequest_data();
    void acceptsOnlyTheReplyToTheRequest();
    void readsOnlyTheProbedVariable_data();
    void readsOnlyTheProbedVariable();
};
