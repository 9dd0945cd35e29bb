#pragma once

#include <QObject>

// The one place a record becomes an endpoint: every port and host a record can hold.
class ServerEndpointTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordsBecomeEndpoints_data();
    void recordsBecomeEndpoints();
};
