package com.vantro.tapstack;

import android.app.Activity;
import android.util.Log;
import com.android.billingclient.api.BillingClient;
import com.android.billingclient.api.BillingClientStateListener;
import com.android.billingclient.api.BillingFlowParams;
import com.android.billingclient.api.BillingResult;
import com.android.billingclient.api.ConsumeParams;
import com.android.billingclient.api.ProductDetails;
import com.android.billingclient.api.Purchase;
import com.android.billingclient.api.PurchasesUpdatedListener;
import com.android.billingclient.api.QueryProductDetailsParams;
import com.android.billingclient.api.QueryPurchasesParams;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.json.JSONArray;
import org.json.JSONException;
import org.json.JSONObject;

/**
 * The coin store of the app on Google Play Billing, as the game's AndroidStore drives it: the
 * game calls {@link #start}, {@link #purchase} and {@link #consume} by name with text arguments
 * from its own thread, and Billing's answers go back as the messages
 * "billing_onProductPrices" (a JSON object of product id and formatted price) and
 * "billing_onPurchaseUpdate" (a JSON object with storeId, orderId, token, state and error)
 * through {@link NativeSdkLink#send}.
 */
public final class PlayBillingStore implements PurchasesUpdatedListener {
    private static final String TAG = "Tapstack";
    static final String PRICES = "billing_onProductPrices";
    static final String PURCHASE_UPDATE = "billing_onPurchaseUpdate";

    private final Activity activity;
    private final BillingClient client;
    private final Map<String, ProductDetails> products = new HashMap<>();
    private List<String> productIds = new ArrayList<>();
    private String launching;  // the product of the purchase sheet being opened, if any

    public PlayBillingStore(Activity activity) {
        this.activity = activity;
        client = BillingClient.newBuilder(activity)
                     .setListener(this)
                     .enablePendingPurchases()
                     .build();
    }

    /** Connects, then asks for the products' prices and for purchases not yet consumed. */
    public void start(String idsJson) {
        List<String> ids = new ArrayList<>();
        try {
            JSONArray array = new JSONArray(idsJson);
            for (int i = 0; i < array.length(); ++i) ids.add(array.getString(i));
        } catch (JSONException e) {
            Log.e(TAG, "store: the product ids are not a JSON array of texts", e);
            return;
        }
        synchronized (this) {
            productIds = ids;
        }
        connect();
    }

    /** Opens Play's purchase sheet for a product whose price is known. */
    public void purchase(String storeId) {
        ProductDetails details;
        synchronized (this) {
            details = products.get(storeId);
            launching = storeId;
        }
        if (details == null) {
            sendUpdate(storeId, null, "failed", "the store does not offer " + storeId);
            return;
        }
        BillingFlowParams params =
            BillingFlowParams.newBuilder()
                .setProductDetailsParamsList(Collections.singletonList(
                    BillingFlowParams.ProductDetailsParams.newBuilder()
                        .setProductDetails(details)
                        .build()))
                .build();
        activity.runOnUiThread(() -> {
            BillingResult result = client.launchBillingFlow(activity, params);
            if (result.getResponseCode() != BillingClient.BillingResponseCode.OK)
                sendUpdate(storeId, null, "failed", result.getDebugMessage());
        });
    }

    /** Closes a delivered purchase, so that its product can be bought again. */
    public void consume(String token) {
        ConsumeParams params = ConsumeParams.newBuilder().setPurchaseToken(token).build();
        client.consumeAsync(params, (result, consumed) -> {
            if (result.getResponseCode() != BillingClient.BillingResponseCode.OK)
                Log.e(TAG, "store: a purchase was not consumed: " + result.getDebugMessage());
        });
    }

    @Override
    public void onPurchasesUpdated(BillingResult result, List<Purchase> purchases) {
        int code = result.getResponseCode();
        if (code == BillingClient.BillingResponseCode.OK && purchases != null) {
            for (Purchase purchase : purchases) report(purchase);
            return;
        }
        String storeId;
        synchronized (this) {
            storeId = launching;
            launching = null;
        }
        if (storeId == null)
            return;
        if (code == BillingClient.BillingResponseCode.USER_CANCELED)
            sendUpdate(storeId, null, "cancelled", "");
        else if (code == BillingClient.BillingResponseCode.ITEM_ALREADY_OWNED)
            queryUnconsumed();  // paid before and not consumed: reported as purchased
        else
            sendUpdate(storeId, null, "failed", result.getDebugMessage());
    }

    private void connect() {
        client.startConnection(new BillingClientStateListener() {
            @Override
            public void onBillingSetupFinished(BillingResult result) {
                if (result.getResponseCode() != BillingClient.BillingResponseCode.OK) {
                    Log.e(TAG, "store: Play Billing is not available: " + result.getDebugMessage());
                    return;
                }
                queryPrices();
                queryUnconsumed();
            }

            @Override
            public void onBillingServiceDisconnected() {
                // The next start or purchase connects again; Billing retries nothing itself.
                Log.w(TAG, "store: Play Billing disconnected");
            }
        });
    }

    private void queryPrices() {
        List<QueryProductDetailsParams.Product> list = new ArrayList<>();
        synchronized (this) {
            for (String id : productIds)
                list.add(QueryProductDetailsParams.Product.newBuilder()
                             .setProductId(id)
                             .setProductType(BillingClient.ProductType.INAPP)
                             .build());
        }
        if (list.isEmpty())
            return;
        QueryProductDetailsParams params =
            QueryProductDetailsParams.newBuilder().setProductList(list).build();
        client.queryProductDetailsAsync(params, (result, detailsList) -> {
            JSONObject prices = new JSONObject();
            try {
                for (ProductDetails details : detailsList) {
                    ProductDetails.OneTimePurchaseOfferDetails offer =
                        details.getOneTimePurchaseOfferDetails();
                    if (offer == null)
                        continue;
                    synchronized (this) {
                        products.put(details.getProductId(), details);
                    }
                    prices.put(details.getProductId(), offer.getFormattedPrice());
                }
            } catch (JSONException e) {
                Log.e(TAG, "store: prices could not be written", e);
                return;
            }
            NativeSdkLink.send(PRICES, prices.toString());
        });
    }

    private void queryUnconsumed() {
        QueryPurchasesParams params = QueryPurchasesParams.newBuilder()
                                          .setProductType(BillingClient.ProductType.INAPP)
                                          .build();
        client.queryPurchasesAsync(params, (result, purchases) -> {
            if (result.getResponseCode() == BillingClient.BillingResponseCode.OK)
                for (Purchase purchase : purchases) report(purchase);
        });
    }

    private void report(Purchase purchase) {
        String state = purchase.getPurchaseState() == Purchase.PurchaseState.PURCHASED ? "purchased"
            : purchase.getPurchaseState() == Purchase.PurchaseState.PENDING              ? "pending"
                                                                                          : null;
        if (state == null)
            return;
        synchronized (this) {
            launching = null;
        }
        for (String storeId : purchase.getProducts())
            sendUpdate(storeId, purchase, state, "");
    }

    private static void sendUpdate(String storeId, Purchase purchase, String state, String error) {
        JSONObject update = new JSONObject();
        try {
            update.put("storeId", storeId);
            update.put("state", state);
            update.put("error", error == null ? "" : error);
            if (purchase != null) {
                update.put("orderId", purchase.getOrderId());
                update.put("token", purchase.getPurchaseToken());
            }
        } catch (JSONException e) {
            Log.e(TAG, "store: a purchase update could not be written", e);
            return;
        }
        NativeSdkLink.send(PURCHASE_UPDATE, update.toString());
    }
}
