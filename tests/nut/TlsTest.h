/*
 * Declares the TLS tests and the four servers they share, started once in initTestCase() and ended
 * in cleanupTestCase(), so a test must leave them running for the ones after it.
 */
#pragma once

#include "UpsdFixture.h"

#include <memory>
#include <QObject>

class TlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void trustDecisions_data();
    void trustDecisions();
    void connectionsAgainstRealUpsd_data();
    void connectionsAgainstRealUpsd();
    void trustOnFirstUseThenAChangedCertificate();
    void requiredSendsNothingInClear();
    void brokenHandshakeIsAConnectionFailure_data();
    void brokenHandshakeIsAConnectionFailure();

private:
    std::unique_ptr<UpsdFixture> good_;
    std::unique_ptr<UpsdFixture> wrongHost_;
    std::unique_ptr<UpsdFixture> expired_;
    std::unique_ptr<UpsdFixture> plain_;
};
